#pragma once

#include <cstdint>

#include "engine/world.h"
#include "game/race/race_pilot.h"

namespace furlong::race {

// What one ridden race came to.
struct RideResult {
  // The player's finishing place; 0 when the horse had not crossed the line by the cut-off.
  int place = 0;
  // Game seconds from the start to the crossing, or to the cut-off.
  double seconds = 0;
  // Coins the claim credited; 0 for a pilot that claims nothing.
  int32_t coins = 0;
  float lowestStamina = 0;
};

// Loads "Gameplay" in a world that has it and "Derby" registered, and rides it with a pilot at
// 60 frames a second: to the player's crossing, or for a pilot that claims its reward, on until
// the race has left for the derby. Gives up after cutOffSeconds of frames.
RideResult RideRace(engine::World& world, const PilotPlan& plan, double cutOffSeconds);

}  // namespace furlong::race
