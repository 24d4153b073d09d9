#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/ref.h"

namespace furlong::freeroam {

class StepTrigger;

// Footstep effects of a character or an animal: a track and a dust puff on the ground or a
// splash on water, and a step sound, once per step of any of its feet.
class StepsManager : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> Tracks;
  engine::Ref<engine::ParticleSystem> Dust;
  engine::Ref<engine::ParticleSystem> WaterSplash;
  float StepsVolume = 0.2f;
  float waitforNextStep = 0.2f;
  int32_t DustParticles = 30;
  uint32_t GroundLayer = 0;
  uint32_t WaterMask = 0;
  engine::Vec3 Scale{1, 1, 1};
  std::vector<std::string> clips;
  std::vector<std::string> WaterClips;
  float trackOffset = 0.0085f;
  bool waitrack = false;
  bool active = true;

  // One footstep of `foot`; a step within `wait` seconds of the last one is swallowed.
  void EnterStep(StepTrigger& foot, float wait);
  void EnableSteps(bool value) { active = value; }

 private:
  engine::Routine PauseAfterStep(float wait);
  // Swaps a template (an object not active in the scene) for a copy under this object.
  void UseCopyOfTemplate(engine::Ref<engine::ParticleSystem>& system, bool scaled);
  // The sound set of the surface under the foot, after its effects; null for no surface.
  const std::vector<std::string>* LeaveMark(const engine::GameObject& foot);
};

}  // namespace furlong::freeroam
