#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace furlong::roster {

// Copies the members of a JSON object text into record fields by name, straight from the text
// with no document built on the way. Bind every field, then Read. A missing member leaves its
// field as it was; of a repeated member the last one counts; members of other names are skipped.
class JsonMemberReader {
 public:
  void Int(std::string_view name, int32_t& field) { Bind(name, &field); }
  void Float(std::string_view name, float& field) { Bind(name, &field); }
  void Bool(std::string_view name, bool& field) { Bind(name, &field); }
  void Text(std::string_view name, std::string& field) { Bind(name, &field); }
  void Flags(std::string_view name, std::vector<bool>& field) { Bind(name, &field); }
  void Ints(std::string_view name, std::vector<int32_t>& field) { Bind(name, &field); }

  // Why the text cannot be read: it is not valid JSON, not an object, or the first bound field
  // (in binding order) whose member did not fit; empty when it was read. Fields whose members
  // did fit are set either way, so read into a copy.
  std::string Read(std::string_view text);

  using Field = std::variant<int32_t*, float*, bool*, std::string*, std::vector<bool>*,
                             std::vector<int32_t>*>;
  struct Binding {
    std::string_view name;
    Field field;
    // The member's last value did not fit the field.
    bool misfit = false;
  };

 private:
  void Bind(std::string_view name, Field field) { _bindings.push_back({name, field}); }

  std::vector<Binding> _bindings;
};

}  // namespace furlong::roster
