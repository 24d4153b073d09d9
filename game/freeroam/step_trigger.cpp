/*
 * Finds the nearest StepsManager at or above the foot, sets up the foot's sound source and passes
 * each touch on to that manager.
 */
#include "game/freeroam/step_trigger.h"

#include "game/freeroam/steps_manager.h"

namespace furlong::freeroam {

namespace {

StepsManager* FindInParents(const engine::GameObject& object) {
  for (const engine::GameObject* up = &object; up; up = up->parent())
    if (auto* manager = up->GetComponent<StepsManager>()) return manager;
  return nullptr;
}

}  // namespace

void StepTrigger::Awake() {
  _StepsManager = FindInParents(gameObject());
  auto* audio = gameObject().GetComponent<engine::AudioSource>();
  if (!audio) audio = &gameObject().AddComponent<engine::AudioSource>();
  StepAudio = audio;
  audio->spatialBlend = m_SoundType;
  // Copied once here; a later change of StepsVolume does not reach this foot.
  if (StepsManager* manager = _StepsManager.get()) audio->volume = manager->StepsVolume;
}

void StepTrigger::OnTriggerEnter(engine::Collider&) {
  // Must come before hastrack is set: EnterStep makes no mark or sound for a foot that already has
  // it.
  if (StepsManager* manager = _StepsManager.get()) manager->EnterStep(*this, Wait);
  hastrack = true;
}

void StepTrigger::OnTriggerExit(engine::Collider&) {
  hastrack = false;
}

}  // namespace furlong::freeroam
