#pragma once

#include "engine/scene.h"

namespace scenes {

// The title, the volume control, the music player and the service objects that live for the
// whole run.
void BuildSplash(engine::Scene& scene);

}  // namespace scenes
