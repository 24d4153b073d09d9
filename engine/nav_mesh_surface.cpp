/*
 * Turns the colliders loaded in a world into the input of a navigation mesh and publishes the
 * result. CollectNavMeshSource gathers triangles and carved boxes in world space, BuildNavMesh
 * passes them to NavMesh::Build, and the finished mesh goes to the world's Navigation with the
 * surface as its owner. That owner pointer decides later whether this surface may take the mesh
 * away again.
 */
#include "engine/nav_mesh_surface.h"

#include <array>
#include <limits>

#include "engine/level_collider.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {
namespace {

// The 12 triangles of a box, faces outward.
void AddBox(NavMeshSource& source, Vec3 center, Quat rotation, Vec3 size) {
  // Bits 0, 1 and 2 of a corner's index choose +x, +y and +z, so corner 5 is (+x, -y, +z). The
  // face table below depends on this numbering.
  const Vec3 h = size * 0.5f;
  std::array<Vec3, 8> c;
  for (int i = 0; i < 8; ++i)
    c[static_cast<size_t>(i)] =
        center + rotation.Rotate({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (const auto& f : kFaces) {
    source.AddTriangle(c[f[0]], c[f[1]], c[f[2]]);
    source.AddTriangle(c[f[0]], c[f[2]], c[f[3]]);
  }
}

void AddLevel(NavMeshSource& source, const LevelCollider& level, Vec3 position, Quat rotation) {
  const auto place = [&](Vec3 local) { return position + rotation.Rotate(level.center + local); };
  for (const Triangle& t : level.triangles())
    source.AddTriangle(place(t.a), place(t.b), place(t.c));
}

// Takes the extremes of the eight rotated corners, so the result grows when the collider is
// turned: a box of 2 by 2 by 2 turned 45 degrees about y becomes about 2.83 wide in x and z.
NavMeshSource::Box WorldBox(const Collider& collider, Vec3 position, Quat rotation) {
  Vec3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
           std::numeric_limits<float>::max()};
  Vec3 high = low * -1;
  const Vec3 h = collider.size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner =
        position + rotation.Rotate(collider.center + Vec3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y,
                                                          i & 4 ? h.z : -h.z});
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z)};
  }
  return {low, high};
}

}  // namespace

NavMeshSource CollectNavMeshSource(const World& world, uint32_t walkableLayers,
                                   uint32_t carvedLayers) {
  NavMeshSource source;
  float bottom = std::numeric_limits<float>::max();
  world.ForEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    const uint32_t bit = LayerBit(object.layer);
    for (const auto& component : object.components()) {
      const auto* collider = dynamic_cast<const Collider*>(component.get());
      if (!collider || !collider->enabled()) continue;
      const auto [position, rotation] = object.WorldPose();
      // Carving comes before the trigger test, so a trigger can carve although it adds no ground.
      if (bit & carvedLayers) source.carved.push_back(WorldBox(*collider, position, rotation));
      if (!(bit & walkableLayers) || collider->isTrigger) continue;
      if (const auto* level = dynamic_cast<const LevelCollider*>(collider))
        AddLevel(source, *level, position, rotation);
      else if (collider->shape == ColliderShape::kBox)
        AddBox(source, position + rotation.Rotate(collider->center), rotation, collider->size);
    }
  });
  // The lowest vertex is known only once the walk over the objects has ended. Without vertices it
  // stays at the float maximum and the boxes keep their own bottoms.
  for (const Vec3& vertex : source.vertices) bottom = std::min(bottom, vertex.y);
  for (NavMeshSource::Box& box : source.carved) box.min.y = std::min(box.min.y, bottom);
  return source;
}

void NavMeshSurface::BuildNavMesh() {
  std::string error;
  _mesh =
      NavMesh::Build(CollectNavMeshSource(world(), walkableLayers, carvedLayers), settings, error);
  if (_mesh)
    world().navigation().SetMesh(_mesh, this);
  else {
    world().navigation().ClearMesh(this);
    LogError("The navigation mesh of " + gameObject().name + " was not built: " + error);
  }
}

void NavMeshSurface::OnDestroy() {
  world().navigation().ClearMesh(this);
}

}  // namespace engine
