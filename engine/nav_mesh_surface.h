#pragma once

#include <cstdint>
#include <memory>

#include "engine/navigation.h"
#include "engine/object.h"
#include "engine/physics.h"

namespace engine {

class World;

// The walkable triangles of the solid colliders on `walkableLayers` (boxes, heightfields and
// meshes; spheres and capsules are things, not ground), and the boxes of every collider on
// `carvedLayers`, triggers too, reaching down to the bottom of the level.
NavMeshSource CollectNavMeshSource(const World& world, uint32_t walkableLayers,
                                   uint32_t carvedLayers);

// Builds the navigation mesh of the colliders loaded when its scene starts and makes it the
// world's; the mesh goes with the component.
class NavMeshSurface : public Component {
 public:
  uint32_t walkableLayers = kAllLayers;
  uint32_t carvedLayers = 0;
  NavMeshBuildSettings settings;

  // Builds again from what is loaded now; a failure logs one error line and leaves no mesh.
  void BuildNavMesh();
  const NavMesh* navMesh() const { return _mesh.get(); }

 protected:
  void Start() override { BuildNavMesh(); }
  void OnDestroy() override;

 private:
  std::shared_ptr<const NavMesh> _mesh;
};

}  // namespace engine
