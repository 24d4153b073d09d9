/*
 * Keeps a character on uneven ground: casts one downward ray per offset, averages the heights
 * found and eases the character toward that mean a little on each call. When no ray hits, nothing
 * moves and the result is false. With HandleRotation the body also tilts toward the averaged
 * ground normal.
 */
#include "game/freeroam/grounder.h"

#include "engine/world.h"

namespace furlong::freeroam {

using engine::Vec3;

// Own height 1, hits at 0.4 and 0.6 and four rays give (1 + 0.4 + 0.6 + 2 × 1) / 5 = 0.8. There
// must be no more hits than rays, as the subtraction is unsigned.
float Grounder::TargetHeight(float ownHeight, const std::vector<float>& hitHeights, size_t rays) {
  float sum = ownHeight;
  for (const float height : hitHeights) sum += height;
  sum += ownHeight * static_cast<float>(rays - hitHeights.size());
  return sum / static_cast<float>(rays + 1);
}

bool Grounder::Grounded(engine::GameObject& transform, float distance, float offset, uint32_t mask,
                        CharacterController&) const {
  engine::World& world = transform.world();
  const Vec3 position = transform.WorldPosition();
  const engine::Quat rotation = transform.WorldRotation();
  // The rays start `distance` above the position and reach `offset` below it, so ground that has
  // risen above the character is found too.
  const Vec3 base = position + Vec3{0, distance, 0};
  std::vector<float> hitHeights;
  Vec3 normalSum;
  for (const Vec3& rayOffset : GroundCheckOffset) {
    const auto hit =
        world.physics().Raycast(base + rotation.Rotate(rayOffset), {0, -1, 0}, distance + offset,
                                mask, nullptr, engine::QueryTriggers::kIgnore);
    if (!hit) continue;
    hitHeights.push_back(hit->point.y);
    normalSum = normalSum + hit->normal;
  }
  if (hitHeights.empty()) return false;
  const float dt = static_cast<float>(world.clock().deltaTime);
  const float target = TargetHeight(position.y, hitHeights, GroundCheckOffset.size());
  const float eased = position.y + (target - position.y) * engine::DampFactor(PositionSpeed, dt);
  transform.SetWorldPosition({position.x, eased, position.z});
  if (HandleRotation) {
    // Missed rays add nothing to the sum but still count in the divisor, which cannot be zero here
    // because at least one ray hit.
    const Vec3 meanNormal = normalSum * (1.0f / static_cast<float>(GroundCheckOffset.size()));
    const engine::Quat tilted =
        engine::FromToRotation(rotation.Rotate({0, 1, 0}), meanNormal) * rotation;
    transform.SetWorldRotation(engine::Slerp(rotation, tilted, dt * RotationSpeed));
  }
  return true;
}

}  // namespace furlong::freeroam
