#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace furlong::roster {

// One horse: owned, in the market, a stud for hire or a race opponent. The member order is also
// the order of the members in its save file.
struct HorseData {
  int32_t horseID = 0;
  int32_t horseClass = 0;
  std::string horseName;
  bool isMale = false;
  int32_t level = 0;
  int32_t levelUpPoints = 0;
  int32_t price = 0;
  int32_t texture1 = 0;
  int32_t texture2 = 0;
  int32_t textureSpots1 = 0;
  int32_t textureSpots2 = 0;
  std::vector<bool> spotsActive;
  int32_t patternId = 0;
  bool isOwned = false;
  bool isInPasture = false;
  bool isAdult = false;
  bool isNursing = false;
  bool isSelected = false;
  float maxSpeed = 0.0f;
  float acceleration = 0.0f;
  float maxStamina = 0.0f;
  float sprintForce = 0.0f;
  float jumpForce = 0.0f;
  int32_t parentMaleID = 0;
  int32_t parentFemaleID = 0;

  bool operator==(const HorseData&) const = default;
};

// The five skills in the order in which generation and breeding visit them.
inline constexpr std::array<float HorseData::*, 5> kSkills{
    &HorseData::maxSpeed, &HorseData::acceleration, &HorseData::maxStamina, &HorseData::sprintForce,
    &HorseData::jumpForce};

// A skill runs from 0 to this: cards show it as a full slider, and a skill whose truncated value
// has reached it takes no further upgrade.
inline constexpr int32_t kSkillMax = 50;
// Stored levels 0 to this read as 1 to 10; a horse above it is at the level cap, takes no
// upgrade and reads "Level : Max".
inline constexpr int32_t kLevelCap = 9;

// "Male" or "Female".
std::string GenderText(bool isMale);
// "Level : " and the level counted from 1, or "Level : Max" above the level cap.
std::string LevelText(int32_t level);

// Pattern-spot groups of a generated horse: the length of `spotsActive`.
inline constexpr size_t kSpotGroupCount = 6;

}  // namespace furlong::roster
