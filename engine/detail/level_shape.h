#pragma once

#include <optional>

#include "engine/detail/closest_point.h"
#include "engine/detail/collision_shape.h"

namespace engine::detail {

// Heightfields and meshes as placed shapes: their box in the shape, their triangles looked up
// in the collider's own frame.

// Fills in the level part of a shape whose center and rotation are its collider's frame.
void PlaceLevel(const Collider& collider, WorldShape& shape);
// Entry of a ray given about the shape's box (origin and direction turned into its frame).
std::optional<RayEntry> EnterLevel(const WorldShape& shape, Vec3 boxOrigin, Vec3 boxDirection,
                                   float maxDistance);
// One of the shapes is a level shape; the other must be a plain one to overlap.
bool LevelOverlap(const WorldShape& a, const WorldShape& b);
// The deepest reach of a capsule (segment a-b, radius) into the level shape's triangles: out
// along the face for a segment below a face, else away from the nearest point.
std::optional<Penetration> LevelCapsuleContact(const WorldShape& level, Vec3 a, Vec3 b,
                                               float radius);
// Nearest point of the level shape's triangles to a world point.
Vec3 LevelClosestPoint(const WorldShape& level, Vec3 point);

}  // namespace engine::detail
