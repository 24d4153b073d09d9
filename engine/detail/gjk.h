#pragma once

#include "engine/detail/collision_shape.h"
#include "engine/level_collider.h"

namespace engine::detail {

// Whether two shapes share a point (touching counts), by the Gilbert-Johnson-Keerthi test on
// their support points.
// A heightfield or mesh overlaps a shape when one of its triangles does; two of them never pair.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
// Whether a triangle (world space) and a shape share a point.
bool TriangleOverlaps(const Triangle& triangle, const WorldShape& shape);

}  // namespace engine::detail
