/*
 * Turns saved finishing places into stars, and stars into unlocked tiers and races. RecordFinish
 * and RefreshStatus meet only through the prefs: the first lowers a race's saved place, the second
 * reads it back under the same StatusKey. A new place therefore shows in the tiers only after the
 * next refresh.
 */
#include "game/derby/derby_stars.h"

#include <numeric>

namespace furlong::derby {

int32_t StarsForPosition(int32_t position, int32_t currentStars) {
  switch (position) {
    case 1:
      return 3;
    case 2:
      return 2;
    case 3:
      return 1;
    default:
      return currentStars;
  }
}

progress::ComposedKey StatusKey(const DerbyTier& tier, const Race& race) {
  return progress::RaceStatusKey(tier.tierName, race.race);
}

bool RecordFinish(engine::Prefs& prefs, const DerbyTier& tier, const Race& race, int32_t position) {
  const progress::ComposedKey key = StatusKey(tier, race);
  // Strictly better only: with a saved 2, another second place writes nothing and a win does.
  if (position < 1 || position >= progress::Read(prefs, key)) return false;
  progress::Write(prefs, key, position);
  return true;
}

int32_t RefreshStatus(engine::Prefs& prefs, std::vector<DerbyTier>& tiers,
                      const std::function<void(int32_t)>& onRunningTotal) {
  int32_t runningTotal = 0;
  const auto store = [&] {
    progress::Write(prefs, progress::kTotalStars, runningTotal);
    if (onRunningTotal) onRunningTotal(runningTotal);
  };
  store();
  for (DerbyTier& tier : tiers) {
    for (Race& race : tier.races) {
      race.racePosition = progress::Read(prefs, StatusKey(tier, race));
      race.starsGained = StarsForPosition(race.racePosition, race.starsGained);
      runningTotal += race.starsGained;
      store();
    }
    // The tier's own races are summed before its locks are decided, so a win, a win and a third
    // place here put 3 + 3 + 1 = 7 stars toward its thresholds.
    tier.unlocked = runningTotal >= tier.starsReqForUnlock;
    for (Race& race : tier.races) race.unlocked = runningTotal >= race.starsReqForUnlock;
  }
  return runningTotal;
}

int32_t TierStars(const DerbyTier& tier) {
  return std::accumulate(tier.races.begin(), tier.races.end(), int32_t{0},
                         [](int32_t sum, const Race& race) { return sum + race.starsGained; });
}

}  // namespace furlong::derby
