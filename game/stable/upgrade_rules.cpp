#include "game/stable/upgrade_rules.h"

#include <numeric>

#include "game/roster/generation_tables.h"

namespace furlong::stable {
namespace {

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
  return levels * 100 + 100;
}

int32_t TruncatedSkill(float value) {
  return static_cast<int32_t>(value);
}

int32_t SellingPrice(const std::array<int32_t, 5>& upgradeCosts) {
  return std::accumulate(upgradeCosts.begin(), upgradeCosts.end(), 0) / 2;
}

bool IsAtLevelCap(const roster::HorseData& horse) {
  if (horse.horseClass < roster::kClassD || horse.horseClass > roster::kClassA) return true;
  return horse.level > roster::kLevelCap;
}

const SkillTexts& TextsOf(Skill skill) {
  return kSkillTexts[static_cast<size_t>(skill)];
}

}  // namespace furlong::stable
