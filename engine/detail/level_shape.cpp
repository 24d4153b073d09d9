/*
 * Answers collision queries against heightfields and meshes, whose triangles are kept in the
 * collider's own frame. PlaceLevel comes first: it moves the shape's center to the middle of the
 * collider's local box, and ToLevel and FromLevel rely on that offset. The overlap and capsule
 * queries carry the other shape into the level's frame, visit only the triangles near it, and give
 * their answer in world terms. A shape whose level is null yields no hit, overlap or contact.
 */
#include "engine/detail/level_shape.h"

#include <algorithm>

#include "engine/detail/gjk.h"
#include "engine/level_collider.h"

namespace engine::detail {
namespace {

// Alternating nearest points converge for two convex sets, here a segment and a triangle.
constexpr int kClosestPairIterations = 12;

Vec3 Middle(const LevelCollider& level) {
  return (level.localMin() + level.localMax()) * 0.5f;
}

// With a local box from (0,0,0) to (10,2,10) the middle is (5,1,5); for an unrotated shape
// centered at (105,1,5), the world point (106,1,5) becomes (6,1,5).
Vec3 ToLevel(const WorldShape& shape, Vec3 point) {
  return Inverse(shape.rotation).Rotate(point - shape.center) + Middle(*shape.level);
}

Vec3 FromLevel(const WorldShape& shape, Vec3 point) {
  return shape.center + shape.rotation.Rotate(point - Middle(*shape.level));
}

// The box in the level's frame that holds a plain shape.
Bounds BoundsInLevel(const WorldShape& level, const WorldShape& other) {
  WorldShape local = other;
  local.center = ToLevel(level, other.center);
  local.rotation = Inverse(level.rotation) * other.rotation;
  return BoundsOf(local);
}

// Starts from the segment's midpoint and projects back and forth between segment and triangle
// until the two points settle near the closest pair. Their distance is then held against the
// radius; exactly touching is no contact.
std::optional<Penetration> TriangleCapsuleContact(const Triangle& t, Vec3 a, Vec3 b, float radius) {
  Vec3 onSegment = (a + b) * 0.5f;
  Vec3 onTriangle = ClosestOnTriangle(t.a, t.b, t.c, onSegment);
  for (int i = 0; i < kClosestPairIterations; ++i) {
    onSegment = ClosestOnSegment(a, b, onTriangle);
    onTriangle = ClosestOnTriangle(t.a, t.b, t.c, onSegment);
  }
  const Vec3 normal = t.Normal();
  const Vec3 apart = onSegment - onTriangle;
  const float distance = apart.Length();
  if (distance >= radius) return std::nullopt;
  // A distance near zero gives no usable direction, and the division below would blow up, so the
  // face normal stands in.
  if (Dot(apart, normal) < 0 || distance <= 1e-5f) {
    // Through or behind the face: lift the segment's lower end clear of the plane.
    const float lowest = std::min(Dot(a - t.a, normal), Dot(b - t.a, normal));
    // With radius 0.5 and the lower end 0.3 below the plane the depth is 0.8. When both ends are
    // above the plane it is just the radius.
    return Penetration{normal, radius - std::min(lowest, 0.0f)};
  }
  return Penetration{apart * (1 / distance), radius - distance};
}

}  // namespace

// Call this once per placement, since a second call would shift the center again. For any other
// collider, or a level without triangles, center and half extents stay as they were.
void PlaceLevel(const Collider& collider, WorldShape& shape) {
  shape.level = dynamic_cast<const LevelCollider*>(&collider);
  if (!shape.level || shape.level->triangles().empty()) {
    shape.level = nullptr;
    return;
  }
  shape.center = shape.center + shape.rotation.Rotate(Middle(*shape.level));
  shape.halfExtents = (shape.level->localMax() - shape.level->localMin()) * 0.5f;
}

std::optional<RayEntry> EnterLevel(const WorldShape& shape, Vec3 boxOrigin, Vec3 boxDirection,
                                   float maxDistance) {
  if (!shape.level) return std::nullopt;
  const auto hit =
      shape.level->RaycastLocal(boxOrigin + Middle(*shape.level), boxDirection, maxDistance);
  if (!hit) return std::nullopt;
  // The shift to the level's frame changes no lengths, so the distance holds as it is. The normal
  // stays in the box's frame.
  return RayEntry{hit->distance, hit->normal};
}

bool LevelOverlap(const WorldShape& a, const WorldShape& b) {
  if (a.level && b.level) return false;
  const WorldShape& level = a.level ? a : b;
  const WorldShape& other = a.level ? b : a;
  if (!level.level) return false;
  const Bounds near = BoundsInLevel(level, other);
  bool overlaps = false;
  level.level->ForEachTriangleNear(near.min, near.max, [&](const Triangle& t) {
    // The callback cannot end the walk, so after the first hit the remaining triangles are skipped
    // here.
    if (overlaps) return;
    const Triangle world{FromLevel(level, t.a), FromLevel(level, t.b), FromLevel(level, t.c)};
    overlaps = TriangleOverlaps(world, other);
  });
  return overlaps;
}

std::optional<Penetration> LevelCapsuleContact(const WorldShape& level, Vec3 a, Vec3 b,
                                               float radius) {
  if (!level.level) return std::nullopt;
  const Vec3 la = ToLevel(level, a), lb = ToLevel(level, b);
  const Vec3 reach{radius, radius, radius};
  // For a segment from y 1 to y 3 and radius 0.5, the search below runs from y -2 (1 - 0.5 - 2.5)
  // up to 3.5.
  const Vec3 low{std::min(la.x, lb.x), std::min(la.y, lb.y), std::min(la.z, lb.z)};
  const Vec3 high{std::max(la.x, lb.x), std::max(la.y, lb.y), std::max(la.z, lb.z)};
  std::optional<Penetration> deepest;
  // Reaching down as well as out, since a segment sunk below a face is still pushed out of it.
  level.level->ForEachTriangleNear(low - reach - Vec3{0, high.y - low.y + radius, 0}, high + reach,
                                   [&](const Triangle& t) {
                                     const auto contact = TriangleCapsuleContact(t, la, lb, radius);
                                     if (contact && (!deepest || contact->depth > deepest->depth))
                                       deepest = contact;
                                   });
  // Only the normal needs turning back to world space; the depth is a length, which rotation
  // keeps.
  if (deepest) deepest->normal = level.rotation.Rotate(deepest->normal);
  return deepest;
}

Vec3 LevelClosestPoint(const WorldShape& level, Vec3 point) {
  if (!level.level) return point;
  return FromLevel(level, level.level->ClosestPointLocal(ToLevel(level, point)));
}

}  // namespace engine::detail
