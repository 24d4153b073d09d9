/*
 * Places colliders in the world and answers the geometric questions asked of them: bounds,
 * farthest point in a direction, and where a ray enters. Replace refreshes a cached placement
 * together with its reach, the radius that ShapeSight::Enter uses to turn rays away cheaply. Rays
 * that pass go to EnterNear, which moves them into the shape's frame, picks the routine for its
 * kind and turns the normal back to world space. A ray that starts inside a sphere, box or capsule
 * gets no entry.
 */
#include "engine/detail/collision_shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/detail/level_shape.h"

namespace engine::detail {
namespace {

// Below this a ray runs parallel to a box face or to a capsule's axis.
constexpr float kParallel = 1e-8f;

Vec3 Abs(Vec3 v) {
  return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

float Component(Vec3 v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Entry into a sphere at the local origin; `inside` is known to be false.
std::optional<RayEntry> EnterLocalSphere(Vec3 origin, Vec3 direction, float radius) {
  // The direction has unit length, so the quadratic's leading term is 1 and b is half its linear
  // term. This leaves no division in the roots.
  const float b = Dot(origin, direction);
  const float c = Dot(origin, origin) - radius * radius;
  const float discriminant = b * b - c;
  if (discriminant < 0) return std::nullopt;
  const float t = -b - std::sqrt(discriminant);
  // The origin is outside, so both roots share a sign and a negative one puts the whole sphere
  // behind the ray.
  if (t < 0) return std::nullopt;
  return RayEntry{t, Normalized(origin + direction * t)};
}

// The entry only grows and the exit only shrinks from slab to slab, so a ray that has already
// missed, or can only enter beyond maxDistance, is let go before the next slab's divisions.
std::optional<RayEntry> EnterLocalBox(Vec3 origin, Vec3 direction, Vec3 half, float maxDistance) {
  float near = -std::numeric_limits<float>::infinity();
  float far = std::numeric_limits<float>::infinity();
  Vec3 normal;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = Component(origin, axis), d = Component(direction, axis);
    const float h = Component(half, axis);
    // A parallel ray never crosses this pair of faces: it misses if it starts outside them, and
    // otherwise they set no limit. Dividing by d here could give infinities or NaN.
    if (std::abs(d) < kParallel) {
      if (std::abs(o) > h) return std::nullopt;
      continue;
    }
    // From x = -5 toward +x with h = 1 the slab spans t = 4 to 6. Toward -x the two values swap
    // order, hence the min and max.
    const float t1 = (-h - o) / d, t2 = (h - o) / d;
    const float entry = std::min(t1, t2), exit = std::max(t1, t2);
    // The last slab to be entered is where the ray meets the box, so its face gives the normal,
    // pointing against the ray. On a tie, as at an edge, the earlier axis keeps it.
    if (entry > near) {
      near = entry;
      const float outward = d > 0 ? -1.0f : 1.0f;
      normal = {axis == 0 ? outward : 0, axis == 1 ? outward : 0, axis == 2 ? outward : 0};
    }
    far = std::min(far, exit);
    if (near > far || far < 0 || near > maxDistance) return std::nullopt;
  }
  // A negative near with far still ahead means the origin lies inside the box.
  if (near > far || near < 0) return std::nullopt;
  return RayEntry{near, normal};
}

// The capsule is the union of a side and two end spheres. The ray starts outside all three,
// so it enters the capsule where it first enters any of them.
std::optional<RayEntry> EnterLocalCapsule(Vec3 origin, Vec3 direction, float halfSegment,
                                          float radius) {
  // Distance to the nearest point of the core segment decides whether the start is inside, for the
  // side and both caps at once.
  const Vec3 nearestOnAxis{0, std::clamp(origin.y, -halfSegment, halfSegment), 0};
  if ((origin - nearestOnAxis).Length() <= radius) return std::nullopt;
  std::optional<RayEntry> best;
  auto keep = [&](std::optional<RayEntry> entry) {
    if (entry && (!best || entry->distance < best->distance)) best = entry;
  };
  // Squared length of the direction across the axis. Near zero the ray runs along the axis and can
  // enter only through a cap.
  const float a = direction.x * direction.x + direction.z * direction.z;
  if (a > kParallel) {
    const float b = origin.x * direction.x + origin.z * direction.z;
    const float c = origin.x * origin.x + origin.z * origin.z - radius * radius;
    const float discriminant = b * b - a * c;
    if (discriminant >= 0) {
      const float t = (-b - std::sqrt(discriminant)) / a;
      const Vec3 point = origin + direction * t;
      // The root is for an endless cylinder, so it counts only between the cap centres; beyond
      // them the end spheres decide.
      if (t >= 0 && std::abs(point.y) <= halfSegment)
        keep(RayEntry{t, Normalized({point.x, 0, point.z})});
    }
  }
  for (const float end : {-halfSegment, halfSegment}) {
    const Vec3 cap{0, end, 0};
    keep(EnterLocalSphere(origin - cap, direction, radius));
  }
  return best;
}

float Reach(const WorldShape& shape) {
  return shape.halfExtents.Length() + shape.radius;
}

// Bit for bit, as the reach worked out from them would be.
bool SameExtent(const WorldShape& a, const WorldShape& b) {
  return std::memcmp(&a.halfExtents, &b.halfExtents, sizeof a.halfExtents) == 0 &&
         std::memcmp(&a.radius, &b.radius, sizeof a.radius) == 0;
}

}  // namespace

WorldShape PlaceShape(const Collider& collider) {
  const GameObject::Pose pose = collider.gameObject().WorldPose();
  WorldShape shape{
      collider.shape, pose.position + pose.rotation.Rotate(collider.center), pose.rotation, {}, 0};
  switch (collider.shape) {
    case ColliderShape::kSphere:
      shape.radius = collider.radius;
      break;
    case ColliderShape::kBox:
      shape.halfExtents = collider.size * 0.5f;
      break;
    case ColliderShape::kCapsule:
      // Height includes both caps: height 2 and radius 0.5 leave a half segment of 0.5. A height
      // below twice the radius gives 0, which makes the capsule a sphere.
      shape.halfExtents = {0, std::max(0.0f, collider.height / 2 - collider.radius), 0};
      shape.radius = collider.radius;
      break;
    case ColliderShape::kHeightfield:
    case ColliderShape::kMesh:
      PlaceLevel(collider, shape);
      break;
  }
  return shape;
}

Bounds BoundsOf(const WorldShape& shape) {
  const Quat& r = shape.rotation;
  const Vec3 h = shape.halfExtents;
  // Each rotated half edge adds its absolute share to every world axis. A box with half extents of
  // 1 turned 45 degrees about Y reaches about 1.41 along X and Z.
  const Vec3 reach = Abs(r.Rotate({h.x, 0, 0})) + Abs(r.Rotate({0, h.y, 0})) +
                     Abs(r.Rotate({0, 0, h.z})) + Vec3{shape.radius, shape.radius, shape.radius};
  return {shape.center - reach, shape.center + reach};
}

bool Replace(PlacedCollider& placed, const Collider& collider, uint64_t phase) {
  placed.phase = phase;
  if (!placed.inputs.Refresh(collider)) return false;
  const WorldShape shape = PlaceShape(collider);
  // A collider that only moved keeps its extent, and with it its reach.
  if (!SameExtent(shape, placed.shape)) placed.reach = Reach(shape);
  // Stored only after the comparison above, which needs the previous extent.
  placed.shape = shape;
  // The old bounds belong to the old placement, so they are dropped here and must be worked out
  // again before use.
  placed.bounds.reset();
  return true;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  // The comparisons are inclusive, so boxes that only touch count as overlapping.
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

Vec3 Support(const WorldShape& shape, Vec3 direction) {
  const Vec3 local = Inverse(shape.rotation).Rotate(direction);
  const Vec3 h = shape.halfExtents;
  // The farthest corner takes the sign of the direction on each axis; a zero component picks the
  // positive side.
  const Vec3 corner{local.x >= 0 ? h.x : -h.x, local.y >= 0 ? h.y : -h.y,
                    local.z >= 0 ? h.z : -h.z};
  return shape.center + shape.rotation.Rotate(corner) + Normalized(direction) * shape.radius;
}

std::optional<RayEntry> ShapeSight::EnterNear(Vec3 direction, float maxDistance) {
  const WorldShape& shape = _placed.shape;
  const Quat toLocal = Inverse(shape.rotation);
  // Every ray from this sight shares the origin, so it is rotated once, for the first ray that
  // gets this far.
  if (!_localOrigin) _localOrigin = toLocal.Rotate(_origin - shape.center);
  const Vec3 localOrigin = *_localOrigin;
  const Vec3 localDirection = toLocal.Rotate(direction);
  std::optional<RayEntry> entry;
  switch (shape.kind) {
    case ColliderShape::kSphere:
      // EnterLocalSphere relies on an outside start, which is checked here; the box and capsule
      // routines check it themselves.
      if (Dot(localOrigin, localOrigin) > shape.radius * shape.radius)
        entry = EnterLocalSphere(localOrigin, localDirection, shape.radius);
      break;
    case ColliderShape::kBox:
      entry = EnterLocalBox(localOrigin, localDirection, shape.halfExtents, maxDistance);
      break;
    case ColliderShape::kCapsule:
      entry = EnterLocalCapsule(localOrigin, localDirection, shape.halfExtents.y, shape.radius);
      break;
    case ColliderShape::kHeightfield:
    case ColliderShape::kMesh:
      entry = EnterLevel(shape, localOrigin, localDirection, maxDistance);
      break;
  }
  // The sphere and capsule routines take no distance limit, so it is applied here.
  if (!entry || entry->distance > maxDistance) return std::nullopt;
  // Rotation keeps lengths, so the distance holds in world space and only the normal needs
  // turning.
  entry->normal = shape.rotation.Rotate(entry->normal);
  return entry;
}

std::optional<RayEntry> EnterShape(const PlacedCollider& placed, Vec3 origin, Vec3 direction,
                                   float maxDistance) {
  // Builds a sight for a single ray; for several rays from one origin, keep one ShapeSight and
  // reuse its local origin.
  return ShapeSight(placed, origin).Enter(direction, maxDistance);
}

}  // namespace engine::detail
