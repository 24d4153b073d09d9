/*
 * Tells whether the player has passed the tutorial steps that hold back ads. It only reads the
 * preferences, and the first flag that is not set settles the answer as false.
 */
#include "game/stable/stable_ads_gate.h"

#include <algorithm>
#include <array>

#include "game/progress/pref_keys.h"

namespace furlong::stable {

bool StableAdsAllowed(const engine::Prefs& prefs) {
  using namespace progress;
  constexpr std::array<PrefKey, 7> kGate{kFirstPlay,        kHorseUpGraded,     kSecondRaceComplete,
                                         kFirstBreeding,    kUnlockStableSlot2, kFirstFoalMature,
                                         kThirdRaceComplete};
  return std::ranges::all_of(kGate, [&](const PrefKey& flag) { return IsSet(prefs, flag); });
}

}  // namespace furlong::stable
