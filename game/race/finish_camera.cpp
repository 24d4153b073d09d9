/*
 * Keeps a camera beside the player's horse and eases it along. Frame works out the wanted spot and
 * the point to look at from the racers' present positions, and changes nothing. LateUpdate moves
 * part of the way to that spot, then turns towards the point from where the camera now is. The
 * first update after enabling jumps straight there, since OnEnable clears _placed.
 */
#include "game/race/finish_camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/world.h"

namespace furlong::race {
namespace {

using engine::Quat;
using engine::Vec3;

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
// How quickly the camera closes on its spot, per real second.
constexpr float kFollowRate = 4;
// A little ahead of the group, so the horses run towards the camera's side of the picture.
constexpr float kLead = 0.12f;

// The rotation that looks along the direction, upright.
Quat LookAlong(Vec3 direction) {
  const float yaw = std::atan2(direction.x, direction.z);
  const float level = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  // The y is negated because a positive turn about x tips the forward axis downward.
  const float pitch = std::atan2(-direction.y, level);
  return Quat::AxisAngle(kUp, yaw) * Quat::AxisAngle({1, 0, 0}, pitch);
}

}  // namespace

FinishCamera::Shot FinishCamera::Frame() const {
  const Racer* runner = player.get();
  if (!runner) return {gameObject().WorldPosition(), gameObject().WorldPosition() + kForward};
  const engine::GameObject& horse = runner->gameObject();
  const Vec3 centre = horse.WorldPosition();
  const Quat facing = horse.parent() ? horse.parent()->WorldRotation() : horse.WorldRotation();
  const Vec3 forward = facing.Rotate(kForward);
  const Vec3 outside = Normalized(engine::Cross(kUp, forward));

  // Both ends start at 0, the player's own place, so the player is always in the group. Horses at
  // -0.1 and 0.3 put the middle 0.1 ahead, with a half spread of 0.2 + 0.12 = 0.32.
  float nearest = 0;
  float farthest = 0;
  for (const auto& other : field) {
    if (!other) continue;
    const float along = engine::Dot(other->gameObject().WorldPosition() - centre, forward);
    if (std::abs(along) > kReach) continue;
    nearest = std::min(nearest, along);
    farthest = std::max(farthest, along);
  }
  const Vec3 middle = centre + forward * ((nearest + farthest) / 2);
  const float halfSpread = (farthest - nearest) / 2 + kLead;
  const float halfAngle = kHalfSpreadDegrees * std::numbers::pi_v<float> / 180;
  // A half spread of 0.32 needs a distance of about 0.60. A lone player's 0.12 would need only
  // about 0.23, so kNearest applies.
  const float distance = std::max(kNearest, halfSpread / std::tan(halfAngle));
  return {middle + outside * distance + forward * kLead + kUp * kHeight, middle};
}

void FinishCamera::LateUpdate() {
  const Shot shot = Frame();
  const auto dt = static_cast<float>(world().clock().unscaledDeltaTime);
  // The exponential keeps the easing the same at any frame rate; a frame of 1/60 second closes
  // about 6.4% of the gap.
  _position = _placed ? engine::Lerp(_position, shot.position, 1 - std::exp(-kFollowRate * dt))
                      : shot.position;
  _placed = true;
  engine::GameObject& camera = gameObject();
  camera.localPosition = _position;
  camera.localRotation = LookAlong(shot.target - _position);
}

}  // namespace furlong::race
