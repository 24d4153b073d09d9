#pragma once

#include "engine/object.h"
#include "engine/scene.h"
#include "game/freeroam/effects_content.h"

namespace scenes {

// A StepsManager on `owner` over the scene's hidden particle templates, and a trigger volume
// with a StepTrigger on each leg of `skeleton` that the feet name.
void AddSteps(engine::Scene& scene, const furlong::freeroam::StepsContent& steps,
              const furlong::freeroam::FeetContent& feet, engine::GameObject& owner,
              engine::GameObject& skeleton);

}  // namespace scenes
