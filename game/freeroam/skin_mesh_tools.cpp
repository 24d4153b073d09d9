/*
 * Turns a skinned figure's current pose into a separate static object, and lists or replaces the
 * bones of a skinned renderer.
 */
#include "game/freeroam/skin_mesh_tools.h"

#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/world.h"

namespace furlong::freeroam {

void SkinMeshToMesh::Convert() {
  const engine::SkinnedMeshRenderer* skinned = skinmesh.get();
  if (!skinned) {
    engine::LogError("SkinMeshToMesh: " + gameObject().name + " has no skinned mesh to bake");
    return;
  }
  // The baked object is created at the scene level, so it takes the world pose, not the local one.
  const auto [position, rotation] = gameObject().WorldPose();
  engine::GameObject& baked = gameObject().scene().CreateObject("SkinMeshToMesh");
  baked.SetWorldPose(position, rotation);
  auto mesh = std::make_shared<engine::Mesh>(skinned->BakeMesh());
  auto& renderer = baked.AddComponent<engine::Renderer>();
  renderer.mesh = mesh->sourceMesh;
  renderer.sharedMaterials = skinned->sharedMaterials;
  // The move empties `mesh`, so its sourceMesh has to be read before this line.
  baked.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
  world().Destroy(*this);
}

void SkinMeshSetter::Bone() {
  const engine::SkinnedMeshRenderer* skinned = m_SkinMeshRendrer.get();
  if (!skinned) return;
  engine::Log(std::to_string(skinned->bones.size()));
  for (const auto& bone : skinned->bones)
    if (const engine::GameObject* object = bone.get()) engine::Log(object->name);
}

// Replaces the whole list and the root, so an empty Bones leaves the renderer with none.
void SkinMeshSetter::Set() {
  engine::SkinnedMeshRenderer* skinned = m_SkinMeshRendrer.get();
  if (!skinned) return;
  skinned->bones = Bones;
  skinned->rootBone = RootBone;
}

}  // namespace furlong::freeroam
