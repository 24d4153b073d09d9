#pragma once

#include <optional>

#include "engine/detail/placement_inputs.h"
#include "engine/math.h"
#include "engine/physics.h"

namespace engine {
class LevelCollider;
}

namespace engine::detail {

// A collider as placed in the world: a box of half extents rounded off by a radius. A sphere is
// a box of no extent, a capsule one that extends only along its Y, between its cap centres.
struct WorldShape {
  ColliderShape kind;
  Vec3 center;
  Quat rotation;
  Vec3 halfExtents;
  float radius;
  // The triangles of a heightfield or mesh, whose box the half extents give; null otherwise.
  const LevelCollider* level = nullptr;
};

struct Bounds {
  Vec3 min, max;
};

struct RayEntry {
  float distance;
  Vec3 normal;
};

// A collider's placement as the physics world keeps it, checked once a phase of the frame.
struct PlacedCollider {
  WorldShape shape;
  // Radius of a sphere about shape.center that holds the shape.
  float reach = 0;
  // The phase it was last checked in; 0 for never.
  uint64_t phase = 0;
  // Worked out only for the trigger checks, which alone need them.
  std::optional<Bounds> bounds;
  // What the shape was worked out from.
  PlacementInputs inputs;
};

// The collider's shape in world space, from its object's world position and rotation.
WorldShape PlaceShape(const Collider& collider);
// World axis-aligned box that holds the shape.
Bounds BoundsOf(const WorldShape& shape);
// Stamps the placement with the phase, working out the shape and its reach again only when the
// collider or a pose above it changed since; true when it did.
bool Replace(PlacedCollider& placed, const Collider& collider, uint64_t phase);
bool Overlap(const Bounds& a, const Bounds& b);
// The farthest point of the shape in a direction (which need not be unit length).
Vec3 Support(const WorldShape& shape, Vec3 direction);
// A placed collider as seen from one ray origin: what every ray from there shares, worked out
// once for a whole fan of them.
class ShapeSight {
 public:
  ShapeSight(const PlacedCollider& placed, Vec3 origin)
      : _placed(placed),
        _origin(origin),
        _toCenter(placed.shape.center - origin),
        _centerSquared(Dot(_toCenter, _toCenter)) {}
  // Where a ray with a unit direction enters the shape within maxDistance; none when it misses
  // or starts inside. Most colliders are far from a short ray: their bounding sphere turns those
  // away here, before any work in the shape's own frame.
  std::optional<RayEntry> Enter(Vec3 direction, float maxDistance) {
    const float reach = _placed.reach;
    const float along = Dot(_toCenter, direction);
    if (along + reach < 0 || along - reach > maxDistance) return std::nullopt;
    if (_centerSquared - along * along > reach * reach) return std::nullopt;
    return EnterNear(direction, maxDistance);
  }

 private:
  std::optional<RayEntry> EnterNear(Vec3 direction, float maxDistance);

  const PlacedCollider& _placed;
  Vec3 _origin;
  Vec3 _toCenter;
  float _centerSquared;
  // The origin in the shape's own frame, once a ray comes near enough to need it.
  std::optional<Vec3> _localOrigin;
};

// ShapeSight(placed, origin).Enter(direction, maxDistance).
std::optional<RayEntry> EnterShape(const PlacedCollider& placed, Vec3 origin, Vec3 direction,
                                   float maxDistance);

}  // namespace engine::detail
