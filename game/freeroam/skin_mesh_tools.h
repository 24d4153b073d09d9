#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/skinned_mesh.h"

namespace furlong::freeroam {

// Bakes a posed skinned figure into a static one.
class SkinMeshToMesh : public engine::Component {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> skinmesh;

  // Creates "SkinMeshToMesh" at this object's pose, drawing the baked mesh with the skinned
  // renderer's materials, then removes this component.
  void Convert();
};

// Logs or assigns a skinned renderer's bones.
class SkinMeshSetter : public engine::Component {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> m_SkinMeshRendrer;
  engine::Ref<engine::GameObject> RootBone;
  std::vector<engine::Ref<engine::GameObject>> Bones;

  // Logs the renderer's bone count, then each bone's name.
  void Bone();
  void Set();
};

}  // namespace furlong::freeroam
