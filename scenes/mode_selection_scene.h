#pragma once

#include "engine/scene.h"

namespace scenes {

// "ModeSelection": one card per mode with its highlight and lock, the play button under
// them, the back button, the tutorial pointers and the coming-soon panel.
void BuildModeSelection(engine::Scene& scene);

}  // namespace scenes
