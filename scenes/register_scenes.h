#pragma once

#include <string_view>
#include <vector>

#include "engine/world.h"

namespace scenes {

// Registers every scene builder of the game under its name.
void RegisterAllScenes(engine::World& world);

// The names RegisterAllScenes registers, the player's scenes first.
std::vector<std::string_view> SceneNames();

}  // namespace scenes
