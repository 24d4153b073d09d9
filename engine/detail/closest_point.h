#pragma once

#include "engine/detail/collision_shape.h"
#include "engine/math.h"

namespace engine::detail {

// How far one shape reaches into another, and which way is out of it.
struct Penetration {
  Vec3 normal;
  float depth;
};

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 point);
Vec3 ClosestOnTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 point);
// Nearest point of the shape's core box (the shape less its rounding radius).
Vec3 ClosestCorePoint(const WorldShape& shape, Vec3 point);

}  // namespace engine::detail
