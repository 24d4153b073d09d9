/*
 * Nearest-point queries on a segment, a triangle and the core box of a placed shape, each answered
 * in world space.
 */
#include "engine/detail/closest_point.h"

#include <algorithm>

namespace engine::detail {

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
  const Vec3 ab = b - a;
  const float lengthSquared = Dot(ab, ab);
  // A segment of no length would divide by zero below, and its one point is the answer.
  if (lengthSquared == 0) return a;
  return a + ab * std::clamp(Dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
}

// By the region of the triangle's plane the point projects into: a corner, an edge or the face.
Vec3 ClosestOnTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 point) {
  const Vec3 ab = b - a, ac = c - a, ap = point - a;
  const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const Vec3 bp = point - b;
  const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  // vc, and vb and va below, are the unnormalised weights of c, b and a at the projected point.
  // One that is zero or negative puts the projection on or beyond the edge opposite that corner.
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const Vec3 cp = point - c;
  const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float total = va + vb + vc;
  // The weights of a triangle without area can sum to zero, which cannot be divided by.
  if (total == 0) return a;
  return a + ab * (vb / total) + ac * (vc / total);
}

Vec3 ClosestCorePoint(const WorldShape& shape, Vec3 point) {
  // In the box's own frame each axis clamps separately, so a point already inside the core keeps
  // its place.
  const Vec3 local = Inverse(shape.rotation).Rotate(point - shape.center);
  const Vec3 h = shape.halfExtents;
  const Vec3 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                     std::clamp(local.z, -h.z, h.z)};
  return shape.center + shape.rotation.Rotate(clamped);
}

}  // namespace engine::detail
