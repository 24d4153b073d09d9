#pragma once

#include "engine/prefs.h"

namespace furlong::stable {

// The stable shows interstitials only to a player past the tutorial: every one of "FirstPlay",
// "HorseUpGraded", "SecondRaceComplete", "FirstBreeding", "UnlockStableSlot2",
// "FirstFoalMature" and "ThirdRaceComplete" holds 1.
bool StableAdsAllowed(const engine::Prefs& prefs);

}  // namespace furlong::stable
