#include "game/derby/horse_card_text.h"

#include <array>

namespace furlong::derby {
namespace {

constexpr std::array<const char*, 4> kClassTexts{"Class : D", "Class : C", "Class : B",
                                                 "Class : A"};
// Stored levels 0 to 9 read as 1 to 10; above that the horse takes no more upgrades.
constexpr int32_t kHighestShownLevel = 9;

}  // namespace

std::optional<std::string> ClassText(int32_t horseClass) {
  if (horseClass < 0 || static_cast<size_t>(horseClass) >= kClassTexts.size()) return std::nullopt;
  return kClassTexts[static_cast<size_t>(horseClass)];
}

std::string LevelText(int32_t level) {
  if (level > kHighestShownLevel) return "Level : Max";
  return "Level : " + std::to_string(level + 1);
}

std::string GenderText(bool isMale) {
  return isMale ? "Male" : "Female";
}

}  // namespace furlong::derby
