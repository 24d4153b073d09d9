#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <variant>

namespace app {

// Compiles an expect-match pattern (ECMAScript). The standard library compiles nested groups by
// recursion, copies a group once per repetition and reads a count or back-reference number of any
// length, so patterns nested too deeply, repeated into too many states or with overlong numbers
// are refused before it sees them. Either the compiled pattern or what is wrong with it.
std::variant<std::regex, std::string> CompilePattern(std::string_view pattern);

}  // namespace app
