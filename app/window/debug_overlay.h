#pragma once

#include "engine/ui_input.h"
#include "engine/world.h"

namespace app {

// A Dear ImGui window with the clock and the scene tree: every object of every loaded scene
// with its active flags and components. It only reads the world.
void ShowDebugOverlay(engine::World& world, const engine::UiPointer& pointer);

}  // namespace app
