#pragma once

#include "engine/scene.h"

namespace scenes {

// "MainMenu": play and horses in the middle, the side buttons in the top corners, the
// tutorial pointers beside their buttons and the welcome reward panel.
void BuildMainMenu(engine::Scene& scene);

}  // namespace scenes
