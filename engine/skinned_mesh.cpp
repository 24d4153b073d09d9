/*
 * Captures a renderer's current pose as bone poses relative to its own object.
 */
#include "engine/skinned_mesh.h"

namespace engine {

Mesh SkinnedMeshRenderer::BakeMesh() const {
  Mesh baked;
  baked.name = gameObject().name;
  baked.sourceMesh = mesh;
  const auto [origin, turn] = gameObject().WorldPose();
  const Quat inverse = Inverse(turn);
  for (const Ref<GameObject>& bone : bones) {
    const GameObject* object = bone.get();
    if (!object) continue;
    const auto [position, rotation] = object->WorldPose();
    // The object's position is subtracted before its turn is undone, so moving or turning the
    // whole figure leaves the baked bones unchanged.
    baked.bones.push_back({object->name, inverse.Rotate(position - origin), inverse * rotation});
  }
  return baked;
}

}  // namespace engine
