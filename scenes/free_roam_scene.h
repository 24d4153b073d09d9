#pragma once

#include "engine/scene.h"

namespace scenes {

// Layers of the free-roam level.
inline constexpr int kFreeRoamGroundLayer = 0;
// The pond's ramp and floor: walked on, but no dirt for tracks.
inline constexpr int kFreeRoamPondBedLayer = 1;
inline constexpr int kFreeRoamWaterLayer = 4;
// Areas that notice who walks into them, on a layer of their own so no ground or camera ray
// finds them.
inline constexpr int kFreeRoamTriggerLayer = 5;
inline constexpr int kFreeRoamPlayerLayer = 8;
inline constexpr int kFreeRoamHorseLayer = 9;

// "FreeRoam": the framework, the stable hand, the cameras and the HUD; adds "FreeRoamMeadow".
void BuildFreeRoam(engine::Scene& scene);
// "FreeRoamMeadow": the ground, the pond with its water and ramp, the jetty and the props.
void BuildFreeRoamMeadow(engine::Scene& scene);

}  // namespace scenes
