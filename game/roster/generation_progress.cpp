/*
 * Copies the saved progress values into a struct, so later changes to the prefs do not reach one
 * already read.
 */
#include "game/roster/generation_progress.h"

#include "game/progress/pref_keys.h"

namespace furlong::roster {

GenerationProgress ReadGenerationProgress(const engine::Prefs& prefs) {
  return {
      .firstHorse = progress::Read(prefs, progress::kFirstHorse),
      .currenTier = progress::Read(prefs, progress::kCurrenTier),
      .currentRace = progress::Read(prefs, progress::kCurrentRace),
  };
}

}  // namespace furlong::roster
