#pragma once

#include "engine/detail/collision_shape.h"

namespace engine::detail {

// Whether two shapes share a point (touching counts), by the Gilbert-Johnson-Keerthi test on
// their support points.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine::detail
