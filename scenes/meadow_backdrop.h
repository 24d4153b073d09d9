#pragma once

#include "engine/scene.h"

// The racecourse view behind the front-end screens: sky, hills, a rail and the track.
namespace scenes::ui {

engine::GameObject& MeadowBackdrop(engine::Scene& scene);

}  // namespace scenes::ui
