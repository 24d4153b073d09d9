/*
 * Moves a body by one step, then pushes its capsules out of the solid colliders around them.
 * Simulate turns the gathered force and impulse into velocity and position, then hands each
 * enabled solid capsule to SlideCapsule. That asks the physics world for nearby solids, measures
 * each overlap with CapsuleContact and moves the whole object out of the deepest one, so later
 * capsules start from the corrected position.
 */
#include "engine/rigidbody.h"

#include <algorithm>

#include "engine/detail/closest_point.h"
#include "engine/detail/collision_shape.h"
#include "engine/detail/level_shape.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace engine {
namespace {

// Sliding resolves the deepest overlaps first; a few passes settle corners.
constexpr int kSlidePasses = 4;
constexpr int kClosestPointIterations = 8;

using detail::ClosestCorePoint;
using detail::ClosestOnSegment;
using detail::Penetration;

// How far a capsule (segment a-b, radius) reaches into the shape, and which way is out.
// Alternating nearest points converge for two convex sets.
std::optional<Penetration> CapsuleContact(const detail::WorldShape& shape, Vec3 a, Vec3 b,
                                          float radius) {
  if (shape.kind == ColliderShape::kHeightfield || shape.kind == ColliderShape::kMesh)
    return detail::LevelCapsuleContact(shape, a, b, radius);
  Vec3 onSegment = (a + b) * 0.5f;
  Vec3 onShape = ClosestCorePoint(shape, onSegment);
  for (int i = 0; i < kClosestPointIterations; ++i) {
    onSegment = ClosestOnSegment(a, b, onShape);
    onShape = ClosestCorePoint(shape, onSegment);
  }
  // The distance was taken between the cores, so both radii count here: radii 0.5 and 0.25 with
  // cores 0.6 apart overlap by 0.15.
  const float reach = radius + shape.radius;
  const Vec3 apart = onSegment - onShape;
  const float distance = apart.Length();
  if (distance >= reach) return std::nullopt;
  // Below this length the difference is too short to give a reliable direction.
  if (distance > 1e-5f) return Penetration{apart * (1 / distance), reach - distance};
  // The segment runs through the core: leave by the nearest face.
  const Vec3 local = Inverse(shape.rotation).Rotate(onSegment - shape.center);
  const float gaps[3] = {shape.halfExtents.x - std::abs(local.x),
                         shape.halfExtents.y - std::abs(local.y),
                         shape.halfExtents.z - std::abs(local.z)};
  // Half extents 1, 2, 3 and a local point (0.5, 0, 0) give gaps 0.5, 2, 3, so the way out is +X.
  // A tie goes to the earlier axis.
  const int axis = static_cast<int>(std::min_element(gaps, gaps + 3) - gaps);
  const float values[3] = {local.x, local.y, local.z};
  Vec3 out;
  (axis == 0 ? out.x : axis == 1 ? out.y : out.z) = values[axis] >= 0 ? 1.0f : -1.0f;
  return Penetration{shape.rotation.Rotate(out), gaps[axis] + reach};
}

}  // namespace

Vec3 ClosestPoint(const Collider& collider, Vec3 point) {
  const detail::WorldShape shape = detail::PlaceShape(collider);
  if (shape.kind == ColliderShape::kHeightfield || shape.kind == ColliderShape::kMesh)
    return detail::LevelClosestPoint(shape, point);
  const Vec3 core = ClosestCorePoint(shape, point);
  const Vec3 apart = point - core;
  // A point within the radius is its own answer, which also keeps a zero vector out of Normalized.
  if (apart.Length() <= shape.radius) return point;
  return core + Normalized(apart) * shape.radius;
}

void Rigidbody::OnEnable() {
  world().physics().AddBody(*this);
}

void Rigidbody::OnDisable() {
  world().physics().RemoveBody(*this);
}

void Rigidbody::Simulate(float dt) {
  Vec3 acceleration = _force * (1 / std::max(mass, 1e-6f));
  if (useGravity) acceleration = acceleration + kGravity;
  // An impulse changes the velocity at once, while a force is scaled by dt; the floor on mass
  // avoids dividing by zero.
  const Vec3 kick = _impulse * (1 / std::max(mass, 1e-6f));
  _force = _impulse = {};
  // Dividing by the drag term slows the body without ever reversing it, however long the step:
  // drag 2 and dt 0.5 halve the velocity.
  velocity = (velocity + kick + acceleration * dt) * (1 / (1 + std::max(drag, 0.0f) * dt));
  if (freezePositionY) velocity.y = 0;
  gameObject().SetWorldPosition(gameObject().WorldPosition() + velocity * dt);
  for (const auto& component : gameObject().components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    if (collider && collider->shape == ColliderShape::kCapsule && !collider->isTrigger &&
        collider->isActiveAndEnabled())
      SlideCapsule(*collider);
  }
}

void Rigidbody::SlideCapsule(const Collider& capsule) {
  for (int pass = 0; pass < kSlidePasses; ++pass) {
    // Placed anew on each pass, because the previous push moved the object.
    const detail::WorldShape own = detail::PlaceShape(capsule);
    const Vec3 axis = own.rotation.Rotate({0, own.halfExtents.y, 0});
    std::optional<Penetration> deepest;
    world().physics().ForEachSolidNear(detail::BoundsOf(own), [&](const Collider& other) {
      // Colliders of the same object move along with the capsule, so no push could separate them.
      if (&other.gameObject() == &gameObject()) return;
      const auto contact = CapsuleContact(detail::PlaceShape(other), own.center - axis,
                                          own.center + axis, own.radius);
      if (contact && (!deepest || contact->depth > deepest->depth)) deepest = contact;
    });
    if (!deepest) return;
    Vec3 push = deepest->normal * deepest->depth;
    if (freezePositionY) push.y = 0;
    gameObject().SetWorldPosition(gameObject().WorldPosition() + push);
    const float into = Dot(velocity, deepest->normal);
    // Takes away just the part going into the surface, so the body slides on: (3, -2, 0) against
    // normal (0, 1, 0) becomes (3, 0, 0).
    if (into < 0) velocity = velocity - deepest->normal * into;
  }
}

}  // namespace engine
