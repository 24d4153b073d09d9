/*
 * Holds the arithmetic and limits of horse upgrades and sales, along with the texts for each
 * skill. Prices are computed in 64 bits and then clamped, so extreme values stop at the int32_t
 * limits.
 */
#include "game/stable/upgrade_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "game/roster/generation_tables.h"

namespace furlong::stable {
namespace {

using Limits = std::numeric_limits<int32_t>;

int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

// Rows must follow the order of the Skill values, because TextsOf uses the value as an unchecked
// index.
constexpr std::array<SkillTexts, 5> kSkillTexts{{
    {&roster::HorseData::maxSpeed, "Upgrade Speed For", "Speed Up clicked", "Speed Up Success"},
    {&roster::HorseData::acceleration, "Upgrade Acceleration For", "Accel Up clicked",
     "Accel Up Success"},
    {&roster::HorseData::maxStamina, "Upgrade Stamina For", "Stamina Up clicked",
     "Stamina Up Success"},
    {&roster::HorseData::sprintForce, "Upgrade Sprint For", "Sprint Up clicked",
     "Sprint Up Success"},
    {&roster::HorseData::jumpForce, "Upgrade Jump For", "Jump Up clicked", "Jump Up Success"},
}};

}  // namespace

int32_t GetPrice(int32_t levels) {
  return Clamped(int64_t{levels} * 100 + 100);
}

int32_t TruncatedSkill(float value) {
  // NaN would pass through the clamp, and converting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  const double truncated = std::trunc(static_cast<double>(value));
  return static_cast<int32_t>(std::clamp<double>(truncated, Limits::min(), Limits::max()));
}

int32_t SellingPrice(const std::array<int32_t, 5>& upgradeCosts) {
  // Integer division drops an odd coin: a sum of 5 gives 2.
  return Clamped(std::accumulate(upgradeCosts.begin(), upgradeCosts.end(), int64_t{0}) / 2);
}

bool IsAtLevelCap(const roster::HorseData& horse) {
  // A class outside the D to A range counts as capped, whatever the level.
  if (horse.horseClass < roster::kClassD || horse.horseClass > roster::kClassA) return true;
  return horse.level > roster::kLevelCap;
}

const SkillTexts& TextsOf(Skill skill) {
  return kSkillTexts[static_cast<size_t>(skill)];
}

}  // namespace furlong::stable
