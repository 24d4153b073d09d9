#pragma once

#include "engine/scene.h"

namespace scenes {

// "Derby": the ladder tier by tier with each race's stars and locks, then the horse card with
// the chosen horse on its stand, the tutorial pointers and the no-horse panel.
void BuildDerby(engine::Scene& scene);

}  // namespace scenes
