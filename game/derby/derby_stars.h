#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/prefs.h"
#include "game/derby/derby_tier.h"
#include "game/progress/pref_key.h"

namespace furlong::derby {

// Stars of a best place: 3 for a win, 2 for second, 1 for third. Any other place, the
// never-finished 10 included, keeps the stars the race already has.
int32_t StarsForPosition(int32_t position, int32_t currentStars);

// The race's status key: tier name, race label and "pos" run together.
progress::ComposedKey StatusKey(const DerbyTier& tier, const Race& race);

// Saves a finishing place when it betters the best one saved, so stars once earned stay.
// Returns whether it was saved; a place below 1 is never one.
bool RecordFinish(engine::Prefs& prefs, const DerbyTier& tier, const Race& race, int32_t position);

// Reads every race's best place into its stars and decides every lock, tier by tier from the
// lowest. "totalStars" is written as 0 first and then after each race with the running total,
// which is also handed to onRunningTotal. A tier and its races unlock on the stars of that tier
// and the tiers below it only. Returns the stars of all races.
int32_t RefreshStatus(engine::Prefs& prefs, std::vector<DerbyTier>& tiers,
                      const std::function<void(int32_t)>& onRunningTotal);

// The sum of the stars of the tier's races.
int32_t TierStars(const DerbyTier& tier);

}  // namespace furlong::derby
