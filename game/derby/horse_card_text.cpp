/*
 * Maps a horse class number to its card label, or to nothing outside the table.
 */
#include "game/derby/horse_card_text.h"

#include <array>

namespace furlong::derby {
namespace {

// The class is the index: 0 gives "Class : D", 3 gives "Class : A".
constexpr std::array<const char*, 4> kClassTexts{"Class : D", "Class : C", "Class : B",
                                                 "Class : A"};

}  // namespace

std::optional<std::string> ClassText(int32_t horseClass) {
  if (horseClass < 0 || static_cast<size_t>(horseClass) >= kClassTexts.size()) return std::nullopt;
  return kClassTexts[static_cast<size_t>(horseClass)];
}

}  // namespace furlong::derby
