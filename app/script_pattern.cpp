#include "app/script_pattern.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

constexpr size_t kLongestPattern = 1000;
constexpr size_t kDeepestNesting = 32;
// Far more than any label check needs, far less than what exhausts memory or time.
constexpr uint64_t kMostStates = 20000;

// The highest count in a bound such as {3} or {2,5}; nothing when the text is no bound, which
// ECMAScript then reads as plain characters. An open bound {2,} counts its lower end.
std::optional<uint64_t> BoundAt(std::string_view pattern, size_t& i) {
  const size_t close = pattern.find('}', i);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view inside = pattern.substr(i + 1, close - i - 1);
  uint64_t highest = 0;
  for (size_t start = 0; start <= inside.size();) {
    const size_t comma = std::min(inside.find(',', start), inside.size());
    const std::string_view digits = inside.substr(start, comma - start);
    uint64_t count = 0;
    if (!digits.empty()) {
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), count);
      if (error == std::errc::result_out_of_range) return kMostStates + 1;
      if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    }
    highest = std::max(highest, count);
    start = comma + 1;
  }
  i = close;
  return highest;
}

// Skips a bracket expression; i ends on its closing bracket.
void SkipClass(std::string_view pattern, size_t& i) {
  for (++i; i < pattern.size() && pattern[i] != ']'; ++i)
    if (pattern[i] == '\\') ++i;
}

// How many states the compiled pattern needs, roughly: every atom one, a group the sum of its
// atoms, and a bounded repetition its atom times the bound. Nothing when nested too deeply.
std::optional<uint64_t> EstimatedStates(std::string_view pattern) {
  std::vector<uint64_t> groups{0};
  uint64_t lastAtom = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '(') {
      if (groups.size() > kDeepestNesting) return std::nullopt;
      groups.push_back(0);
      lastAtom = 0;
      continue;
    }
    if (c == ')' && groups.size() > 1) {
      lastAtom = groups.back() + 1;
      groups.pop_back();
      groups.back() = std::min(groups.back() + lastAtom, kMostStates + 1);
      continue;
    }
    if (c == '{') {
      if (const auto bound = BoundAt(pattern, i)) {
        groups.back() = std::min(groups.back() + lastAtom * *bound, kMostStates + 1);
        lastAtom = std::min(lastAtom * (*bound + 1), kMostStates + 1);
        continue;
      }
    }
    if (c == '[') SkipClass(pattern, i);
    if (c == '\\') ++i;
    lastAtom = 1;
    groups.back() = std::min(groups.back() + 1, kMostStates + 1);
  }
  return groups.front();
}

}  // namespace

std::variant<std::regex, std::string> CompilePattern(std::string_view pattern) {
  if (pattern.size() > kLongestPattern)
    return "it is longer than " + std::to_string(kLongestPattern) + " bytes";
  const auto states = EstimatedStates(pattern);
  if (!states) return "its groups nest more than " + std::to_string(kDeepestNesting) + " deep";
  if (*states > kMostStates) return "it repeats into too many states";
  try {
    return std::regex(pattern.begin(), pattern.end(), std::regex::ECMAScript);
  } catch (const std::exception& error) {
    return std::string(error.what());
  }
}

}  // namespace app
