#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/roster/horse_data.h"

namespace furlong::stable {

// Coins for one upgrade of a skill whose truncated value is `levels`: 100 per point, plus 100.
// Prices are worked out in 64 bits and end at the 32-bit range instead of wrapping.
int32_t GetPrice(int32_t levels);
// A skill as the prices and caps count it: its value truncated to an integer, within the 32-bit
// range.
int32_t TruncatedSkill(float value);
// Half the sum of the five upgrade costs, rounded down.
int32_t SellingPrice(const std::array<int32_t, 5>& upgradeCosts);
// Classes D to A stop above the level cap; a horse of any other class takes no upgrade at all.
bool IsAtLevelCap(const roster::HorseData& horse);

// The five skills in card order, with what the upgrade view says about each.
enum class Skill { Speed, Acceleration, Stamina, Sprint, Jump };

struct SkillTexts {
  float roster::HorseData::*field;
  std::string_view confirmWording;
  std::string_view requestText;
  std::string_view successText;
};

inline constexpr std::array<Skill, 5> kAllSkills{Skill::Speed, Skill::Acceleration, Skill::Stamina,
                                                 Skill::Sprint, Skill::Jump};

const SkillTexts& TextsOf(Skill skill);

}  // namespace furlong::stable
