#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace furlong::roster {

// Builds one compact JSON object. Members come out in the order they are added, with no spaces,
// and floats always show a fraction, as the save files require.
class JsonObjectWriter {
 public:
  JsonObjectWriter& Int(std::string_view name, int32_t value);
  JsonObjectWriter& Float(std::string_view name, float value);
  JsonObjectWriter& Bool(std::string_view name, bool value);
  JsonObjectWriter& Text(std::string_view name, std::string_view value);
  JsonObjectWriter& Flags(std::string_view name, const std::vector<bool>& values);
  JsonObjectWriter& Ints(std::string_view name, const std::vector<int32_t>& values);

  // The finished object text.
  std::string Finish() const { return _text + '}'; }

 private:
  void BeginMember(std::string_view name);

  std::string _text = "{";
};

}  // namespace furlong::roster
