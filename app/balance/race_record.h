#pragma once

#include <cstdint>
#include <string>

#include "app/balance/riding_style.h"
#include "game/roster/horse_data.h"

namespace balance {

// One row of races.csv: a race the lab rode, in a sweep or in a career.
struct RaceRecord {
  // Empty for a sweep race; else the career's style and seed, such as "casual-3".
  std::string career = {};
  // The career's race count, 1 for its first race; 0 in a sweep.
  int32_t raceNumber = 0;
  int32_t tier = 0;
  int32_t race = 0;
  // The player's very first race: a frozen meter, and opponents that never sprint.
  bool firstRace = false;
  std::string horseLabel = {};
  furlong::roster::HorseData horse = {};
  RidingStyle style = RidingStyle::kNewcomer;
  uint64_t seed = 0;
  // 0 when the horse had not finished by the cut-off.
  int32_t place = 0;
  double seconds = 0;
  int32_t coins = 0;
  // After the race's reward, before the stable: careers only.
  int32_t cash = 0;
  int32_t stars = 0;
  int32_t tiersOpen = 0;
  // Spent at the stable between the previous race and this one.
  int32_t spent = 0;
  // That visit left a better horse for lack of coins (see StableKeeper::Visit).
  bool waitedOnCoins = false;
};

}  // namespace balance
