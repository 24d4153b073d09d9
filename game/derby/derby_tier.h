#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/progress/pref_keys.h"

namespace furlong::derby {

// One race of a tier. The content file gives the labels, thresholds, reward and track; stars,
// place and lock are worked out from the saved places on every visit of the selection screen.
struct Race {
  std::string race;
  std::string distance;
  std::string status;
  int32_t starsGained = 0;
  int32_t starsReqForUnlock = 0;
  int32_t racePosition = progress::kNeverFinished;
  int32_t raceCompletedCount = 0;
  // Coins for first place; the race scene derives the lower places' rewards from it.
  int32_t raceRewards = 0;
  float trackLength = 0;
  bool unlocked = false;
};

// One rung of the derby ladder; tier index 0 is the lowest, and the index is the class of the
// tier's opponents.
struct DerbyTier {
  std::string tierName;
  std::string horseClassName;
  int32_t horseClassId = 0;
  int32_t starsReqForUnlock = 0;
  bool unlocked = false;
  std::vector<Race> races;
};

// What the selection screen shows a tier's stars out of: three races of three stars.
inline constexpr int32_t kTierStarsShownOutOf = 9;

}  // namespace furlong::derby
