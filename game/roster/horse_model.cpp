/*
 * Assembles the object tree of a horse model and fills in the lists that its dressing component
 * works on. Callers supply the starting material and later recolour the model through the returned
 * component.
 */
#include "game/roster/horse_model.h"

#include <utility>

#include "engine/skinned_mesh.h"
#include "game/roster/horse_data.h"

namespace furlong::roster {
namespace {

// Adds one skinned child under the model. The material is shared at this point; the dressing
// component swaps in an own instance when it starts or is first recoloured.
engine::Renderer& AddPart(engine::Scene& scene, const char* name, engine::GameObject& model,
                          std::string_view mesh,
                          const std::shared_ptr<engine::Material>& material) {
  auto& renderer = scene.CreateObject(name, &model).AddComponent<engine::SkinnedMeshRenderer>();
  renderer.rootBone = &model;
  renderer.mesh = mesh;
  renderer.sharedMaterials = {material};
  return renderer;
}

}  // namespace

HorseMaterialChanges& BuildHorseModel(engine::Scene& scene, std::string name,
                                      engine::GameObject* parent,
                                      const std::shared_ptr<engine::Material>& material) {
  engine::GameObject& model = scene.CreateObject(std::move(name), parent);
  auto& dressing = model.AddComponent<HorseMaterialChanges>();
  // The lists must be filled before the component starts or is recoloured, because it collects its
  // materials from them once.
  dressing.meshMain = {AddPart(scene, "Body", model, engine::kHorseBodyMesh, material)};
  dressing.meshPattern = {AddPart(scene, "Pattern", model, kHorsePatternMesh, material)};
  dressing.meshTail = {AddPart(scene, "Tail", model, engine::kHorseTailMesh, material)};
  // One object per flag of a generated horse, in the same order, since the component pairs flag i
  // with spot i.
  for (size_t i = 0; i < kSpotGroupCount; ++i)
    dressing.patternSpots.emplace_back(
        scene.CreateObject(engine::Indexed("patternSpots", i), &model));
  return dressing;
}

}  // namespace furlong::roster
