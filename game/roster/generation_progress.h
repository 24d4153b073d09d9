#pragma once

#include <cstdint>

#include "engine/prefs.h"

namespace furlong::roster {

// The saved progress that horse generation depends on, read with default 0.
struct GenerationProgress {
  // 1 once the free first horse was taken; until then generated horses are mares.
  int32_t firstHorse = 0;
  // The tier of the last started race: the highest stud class and the opponents' class.
  int32_t currenTier = 0;
  // The race index within that tier, which sets the opponents' budget.
  int32_t currentRace = 0;
};

GenerationProgress ReadGenerationProgress(const engine::Prefs& prefs);

}  // namespace furlong::roster
