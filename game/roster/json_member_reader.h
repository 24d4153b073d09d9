#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace furlong::roster {

// Copies the members of a JSON object into record fields by name. A missing member leaves its
// field as it was; a member of the wrong type leaves it too and is reported by failure().
class JsonMemberReader {
 public:
  explicit JsonMemberReader(const nlohmann::json& object) : _object(object) {}

  void Int(std::string_view name, int32_t& field);
  void Float(std::string_view name, float& field);
  void Bool(std::string_view name, bool& field);
  void Text(std::string_view name, std::string& field);
  void Flags(std::string_view name, std::vector<bool>& field);
  void Ints(std::string_view name, std::vector<int32_t>& field);

  // Names the first member whose value did not fit its field; empty when all did.
  const std::string& failure() const { return _failure; }

 private:
  const nlohmann::json* Find(std::string_view name) const;
  void Fail(std::string_view name, std::string_view expected);

  const nlohmann::json& _object;
  std::string _failure;
};

}  // namespace furlong::roster
