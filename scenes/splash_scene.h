#pragma once

#include "engine/scene.h"

namespace scenes {

// The first scene. Nothing loads it by name; the game starts on it.
inline constexpr const char* kSplash = "Splash";

// The title, the volume control, the music player and the service objects that live for the
// whole run.
void BuildSplash(engine::Scene& scene);

}  // namespace scenes
