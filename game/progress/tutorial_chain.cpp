/*
 * Scans the steps in order, so a flag set ahead of an open step changes nothing.
 */
#include "game/progress/tutorial_chain.h"

namespace furlong::progress {

std::optional<PrefKey> FirstOpenStep(const engine::Prefs& prefs, std::span<const PrefKey> steps) {
  for (const PrefKey& step : steps)
    if (!IsSet(prefs, step)) return step;
  return std::nullopt;
}

}  // namespace furlong::progress
