#pragma once

#include <string>
#include <string_view>

namespace app {

// The text in single quotes, as messages show names and values.
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '\'').append(text).append(1, '\'');
  return quoted;
}

}  // namespace app
