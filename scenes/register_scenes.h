#pragma once

#include "engine/world.h"

namespace scenes {

// Registers every scene builder of the game under its name.
void RegisterAllScenes(engine::World& world);

}  // namespace scenes
