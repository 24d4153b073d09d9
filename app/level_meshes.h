#pragma once

#include <string_view>

#include "app/mesh_library.h"
#include "engine/level_collider.h"
#include "engine/math.h"

namespace app {

// The free-roam level's meshes, each in its object's own space (centred on it, unscaled) and
// fitted to the size the object gives.

// The collider's triangles as faceted ground in that colour, each facet a shade lighter or
// darker, with banks down `bankDepth` along its open edges so holes in it show their sides.
MeshData GroundMesh(const engine::LevelCollider& ground, engine::Color colour, float bankDepth);
// A prop of that kind (one of the level's mesh names) and size; an unknown kind is a box.
MeshData PropMesh(std::string_view kind, engine::Vec3 size, engine::Color colour);
// A ring of radius 1 on the XZ plane, clearest at its inner and outer edges.
MeshData RippleRing(int sides);
// A square of side 2 on the XZ plane, facing up, in that many cells along each side: the fog is
// worked out at the corners, so a far-reaching surface needs corners along its way.
MeshData FlatSquare(int cells);

}  // namespace app
