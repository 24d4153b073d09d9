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
constexpr size_t kLongestNumber = 6;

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

uint64_t Capped(uint64_t value) {
  return std::min(value, kMostStates + 1);
}

uint64_t CappedProduct(uint64_t a, uint64_t b) {
  if (a != 0 && b > (kMostStates + 1) / a) return kMostStates + 1;
  return a * b;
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
      lastAtom = Capped(groups.back() + 1);
      groups.pop_back();
      groups.back() = Capped(groups.back() + lastAtom);
      continue;
    }
    if (c == '{') {
      if (const auto bound = BoundAt(pattern, i)) {
        groups.back() = Capped(groups.back() + CappedProduct(lastAtom, *bound));
        lastAtom = CappedProduct(lastAtom, Capped(*bound + 1));
        continue;
      }
    }
    if (c == '[') SkipClass(pattern, i);
    if (c == '\\') ++i;
    lastAtom = 1;
    groups.back() = Capped(groups.back() + 1);
  }
  // A group left open still counts: the library reads all of it before it finds the fault.
  uint64_t total = 0;
  for (const uint64_t group : groups) total = Capped(total + group);
  return total;
}

size_t DigitsAt(std::string_view pattern, size_t from) {
  const size_t end = std::min(pattern.find_first_not_of("0123456789", from), pattern.size());
  return end - std::min(from, end);
}

// The longest number the standard library would read: the digits after a backslash (a
// back-reference) or in a repetition count, "{3" or "{2,5", closed or not. It reads them into a
// long without a bound, which overflows.
size_t LongestNumber(std::string_view pattern) {
  size_t longest = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '\\') {
      longest = std::max(longest, DigitsAt(pattern, i + 1));
      ++i;
    } else if (pattern[i] == '{') {
      const size_t lower = DigitsAt(pattern, i + 1);
      const size_t comma = i + 1 + lower;
      const size_t upper =
          comma < pattern.size() && pattern[comma] == ',' ? DigitsAt(pattern, comma + 1) : 0;
      longest = std::max({longest, lower, upper});
    }
  }
  return longest;
}

}  // namespace

std::variant<std::regex, std::string> CompilePattern(std::string_view pattern) {
  if (pattern.size() > kLongestPattern)
    return "it is longer than " + std::to_string(kLongestPattern) + " bytes";
  const auto states = EstimatedStates(pattern);
  if (!states) return "its groups nest more than " + std::to_string(kDeepestNesting) + " deep";
  if (*states > kMostStates) return "it repeats into too many states";
  if (LongestNumber(pattern) > kLongestNumber)
    return "a count or back-reference number is longer than " + std::to_string(kLongestNumber) +
           " digits";
  try {
    return std::regex(pattern.begin(), pattern.end(), std::regex::ECMAScript);
  } catch (const std::exception& error) {
    return std::string(error.what());
  }
}

}  // namespace app
