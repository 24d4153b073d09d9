#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render.h"

namespace engine {

// A figure frozen in one pose: the library mesh it was posed from and every bone's pose in the
// frame of the renderer's object, as the drawing code places the mesh's parts.
struct Mesh {
  struct BonePose {
    std::string bone;
    Vec3 position;
    Quat rotation;
  };
  std::string name;
  std::string sourceMesh;
  std::vector<BonePose> bones;
};

// A mesh drawn bent by bones: the objects in `bones` pose its parts, measured from rootBone.
class SkinnedMeshRenderer : public Renderer {
 public:
  std::vector<Ref<GameObject>> bones;
  Ref<GameObject> rootBone;

  // The current pose as a static mesh; a bone destroyed since it was listed is left out.
  Mesh BakeMesh() const;
};

// Holds the static mesh a renderer on the same object draws.
class MeshFilter : public Component {
 public:
  std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace engine
