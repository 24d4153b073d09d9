#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "app/quoted.h"

namespace app {

// Walks command-line arguments in order until one is wrong. A flag named in valueFlags takes its
// value after '=' or as the next argument and hands it to setValue, which returns what is wrong
// with it or nothing; any other argument goes to setSwitch, which returns false for one it does
// not know. Returns the first problem, or nothing.
inline std::string WalkArguments(
    std::span<const std::string_view> args, std::span<const std::string_view> valueFlags,
    const std::function<bool(std::string_view)>& setSwitch,
    const std::function<std::string(std::string_view, std::string_view)>& setValue) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const size_t equals = arg.find('=');
    const std::string_view flag = arg.substr(0, equals);
    std::string problem;
    if (std::ranges::find(valueFlags, flag) == valueFlags.end()) {
      if (!setSwitch(arg)) problem = "unknown argument " + Quoted(arg);
    } else if (equals != std::string_view::npos) {
      problem = setValue(flag, arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      problem = setValue(flag, args[++i]);
    } else {
      problem = std::string(flag) + " needs a value";
    }
    if (!problem.empty()) return problem;
  }
  return {};
}

}  // namespace app
