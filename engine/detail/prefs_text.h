#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The text of the preference store's file: one JSON object of 32-bit integers.
namespace engine::detail {

using PrefValues = std::map<std::string, int32_t, std::less<>>;

struct PrefsText {
  PrefValues values;
  // One line for each key that was left out, naming it and what it held.
  std::vector<std::string> droppedKeys;
  // Why the text as a whole cannot be read; empty when it can.
  std::string failure;
};

// A key whose value is not an integer, or one outside the 32-bit range, is left out on its own.
PrefsText ReadPrefsText(std::string_view text);
std::string WritePrefsText(const PrefValues& values);

}  // namespace engine::detail
