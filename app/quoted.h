#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace app {

// The text in single quotes, as messages show names and values. Bytes other than printable
// ASCII, and the backslash, are written as \xNN, so a message never carries raw control bytes.
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '\'');
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      quoted.append(1, c);
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    quoted.append(escaped);
  }
  quoted.append(1, '\'');
  return quoted;
}

}  // namespace app
