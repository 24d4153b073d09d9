#pragma once

#include "engine/scene.h"

namespace scenes {

// "HorseStable": the stable with its slots, the training ground, the market, the breeding pen
// and the foal pen, driven by one HorseStable controller. Slot prices and texts come
// from content/stable.json.
void BuildHorseStable(engine::Scene& scene);

}  // namespace scenes
