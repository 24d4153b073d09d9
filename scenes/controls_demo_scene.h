#pragma once

#include "engine/scene.h"

namespace scenes {

// A scene with every kind of UI control, a horse figure seen by a camera and looping music.
// The window starts in it until the splash exists, and scripts test the runner against it.
void BuildControlsDemo(engine::Scene& scene);

}  // namespace scenes
