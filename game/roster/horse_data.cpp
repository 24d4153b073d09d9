/*
 * Builds the display text for gender and level: stored level 9 reads as 10, stored 10 as Max.
 */
#include "game/roster/horse_data.h"

namespace furlong::roster {

std::string GenderText(bool isMale) {
  return isMale ? "Male" : "Female";
}

std::string LevelText(int32_t level) {
  if (level > kLevelCap) return "Level : Max";
  return "Level : " + std::to_string(level + 1);
}

}  // namespace furlong::roster
