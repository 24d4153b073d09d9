/*
 * Moves an object to a target's pose in physics steps, easing the position while the rotation is
 * set outright. StartLerp switches the pull on or off and resets the ramp, so a pull begun through
 * it starts slowly.
 */
#include "game/freeroam/lerp_object_simple.h"

#include "engine/world.h"

namespace furlong::freeroam {

namespace {
// The pull's speed ramps up over the first second and then holds until the timer passes this.
constexpr float kRampEnds = 100;
constexpr float kFullSpeed = 1000;
}  // namespace

void LerpObjectSimple::StartLerp(bool value) {
  LerpPosition = value;
  if (MakeChild) {
    if (value) {
      // An object without a parent leaves the parent stored earlier in place.
      if (engine::GameObject* parent = gameObject().parent()) currentParent = parent;
    } else {
      gameObject().SetParentKeepingWorldPose(currentParent.get());
    }
  }
  PositionLerpTimer = 0;
  speed = 0;
}

void LerpObjectSimple::FixedUpdate() {
  const engine::GameObject* goal = target.get();
  if (!LerpPosition || !goal) return;
  const float dt = static_cast<float>(world().clock().deltaTime);
  PositionLerpTimer += dt;
  // With 0.02 s steps the speed is 20, 40, then 60, so the steps cover 0.4, 0.8 and then all of
  // the remaining distance.
  if (PositionLerpTimer < kRampEnds) speed = kFullSpeed * engine::Clamp01(PositionLerpTimer);
  engine::GameObject& self = gameObject();
  const auto [goalPosition, goalRotation] = goal->WorldPose();
  // The offset is turned by the rotation the object had before this step, since the new one is
  // written last.
  const engine::Vec3 to = goalPosition + self.WorldRotation().Rotate(PositionOffset);
  self.SetWorldPosition(engine::Lerp(self.WorldPosition(), to, engine::Clamp01(dt * speed)));
  self.SetWorldRotation(goalRotation *
                        engine::Quat::Euler(RotationOffset.x, RotationOffset.y, RotationOffset.z));
}

}  // namespace furlong::freeroam
