#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/ref.h"

namespace furlong::freeroam {

class StepsManager;

// A foot's trigger volume: each touch is a footstep of the StepsManager above it.
class StepTrigger : public engine::Component {
 public:
  // The foot's audio source's spatial blend.
  float m_SoundType = 1;
  engine::Ref<StepsManager> _StepsManager;
  engine::Ref<engine::AudioSource> StepAudio;
  float Wait = 0.2f;
  // The foot still touches what it stepped on.
  bool hastrack = false;

 protected:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace furlong::freeroam
