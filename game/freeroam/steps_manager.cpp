/*
 * Turns a foot's touch into marks, particles and a sound. EnterStep drops touches during the wait,
 * readies the particle copies, then lets LeaveMark probe the surface, emit its effects and choose
 * the sound list. The wait is shared by the feet under one manager, so one foot's step also holds
 * back the others.
 */
#include "game/freeroam/steps_manager.h"

#include "engine/world.h"
#include "game/freeroam/step_trigger.h"

namespace furlong::freeroam {

using engine::Vec3;

namespace {
constexpr float kStepRay = 1;
}  // namespace

void StepsManager::EnterStep(StepTrigger& foot, float wait) {
  if (waitrack) return;
  waitforNextStep = wait;
  StartRoutine(PauseAfterStep(wait));
  UseCopyOfTemplate(Tracks, true);
  UseCopyOfTemplate(Dust, true);
  UseCopyOfTemplate(WaterSplash, false);
  // Checked only after the wait has started and the copies exist, so a step with effects switched
  // off still uses up its wait.
  if (!active || foot.hastrack) return;
  const std::vector<std::string>* sounds = LeaveMark(foot.gameObject());
  engine::AudioSource* audio = foot.StepAudio.get();
  if (!sounds || !audio || sounds->empty()) return;
  const int pick = world().random().Range(0, static_cast<int>(sounds->size()));
  audio->clip = (*sounds)[static_cast<size_t>(pick)];
  audio->Play();
}

engine::Routine StepsManager::PauseAfterStep(float wait) {
  waitrack = true;
  co_await engine::WaitSeconds(wait);
  waitrack = false;
}

void StepsManager::UseCopyOfTemplate(engine::Ref<engine::ParticleSystem>& system, bool scaled) {
  const engine::ParticleSystem* original = system.get();
  // A system active in the scene counts as a copy already made, so later steps reuse it.
  if (!original || original->gameObject().activeInHierarchy()) return;
  engine::ParticleSystem& copy = engine::CopyParticleSystem(*original, gameObject());
  copy.gameObject().SetActive(true);
  if (scaled) copy.gameObject().localScale = Scale;
  system = &copy;
}

// Ground is tried first and wins; water is probed only when no ground lies within reach of the
// foot.
const std::vector<std::string>* StepsManager::LeaveMark(const engine::GameObject& foot) {
  const engine::Physics& physics = world().physics();
  const auto [at, footRotation] = foot.WorldPose();
  const Vec3 down = gameObject().Up() * -1;
  if (const auto ground = physics.Raycast(at, down, kStepRay, GroundLayer)) {
    const Vec3 point{at.x, ground->point.y + trackOffset, at.z};
    // Turns the foot's backward axis onto the ground normal, applied after the foot's own
    // rotation, so the track lies along a slope.
    const engine::Quat turn =
        engine::FromToRotation(footRotation.Rotate({0, 0, -1}), ground->normal) * footRotation;
    if (engine::ParticleSystem* tracks = Tracks.get()) tracks->Emit(1, point, turn);
    if (engine::ParticleSystem* dust = Dust.get()) {
      dust->gameObject().SetWorldPose(
          point, turn * engine::Quat::AxisAngle({1, 0, 0}, -90 * engine::kDegToRad));
      dust->Emit(DustParticles);
    }
    return &clips;
  }
  // From above the foot: a hoof or boot in the shallows is already under the surface.
  const auto water = physics.Raycast(at - down * kStepRay, down, 2 * kStepRay, WaterMask);
  // The ray runs from 1 above the foot to 1 below it; a miss leaves the step silent.
  if (!water) return nullptr;
  if (engine::ParticleSystem* splash = WaterSplash.get()) {
    splash->gameObject().SetWorldPosition({at.x, water->point.y + trackOffset, at.z});
    splash->Emit(DustParticles);
  }
  return &WaterClips;
}

}  // namespace furlong::freeroam
