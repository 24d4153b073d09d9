#include "game/roster/horse_material_changes.h"

#include <algorithm>
#include <string_view>

namespace furlong::roster {
namespace {

using Materials = std::vector<std::shared_ptr<engine::Material>>;

// Entry i is the own material of renderer i; a renderer that is gone or has no material leaves
// an empty entry.
Materials OwnMaterialsOf(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
  Materials materials;
  materials.reserve(renderers.size());
  for (const auto& renderer : renderers) {
    auto* own = renderer ? &renderer->materials() : nullptr;
    materials.push_back(own && !own->empty() ? own->front() : nullptr);
  }
  return materials;
}

void SetSlot(const Materials& materials, std::string_view slot, const std::string& texture) {
  for (const auto& material : materials)
    if (material) material->SetTexture(slot, texture);
}

}  // namespace

void HorseMaterialChanges::TakeOwnMaterials() {
  _mainBodyMaterial = OwnMaterialsOf(meshMain);
  _patternMaterial = OwnMaterialsOf(meshPattern);
  _tailMaterial = OwnMaterialsOf(meshTail);
  _hasOwnMaterials = true;
}

void HorseMaterialChanges::UpdateColorMain(const std::string& texture1,
                                           const std::string& texture2) {
  if (!_hasOwnMaterials) TakeOwnMaterials();
  SetSlot(_mainBodyMaterial, engine::kMainTexSlot, texture1);
  SetSlot(_mainBodyMaterial, engine::kMatCapMaskSlot, texture2);
  UpdateColorTail(texture1);
}

// A stored horse may carry more flags than the model has spot objects; those have nothing to
// hide.
void HorseMaterialChanges::UpdateColorPattern(const std::vector<bool>& flags,
                                              const std::string& texture1,
                                              const std::string& texture2) {
  if (!_hasOwnMaterials) TakeOwnMaterials();
  const size_t spots = std::min(flags.size(), patternSpots.size());
  for (size_t i = 0; i < spots; ++i)
    if (auto* spot = patternSpots[i].get()) spot->SetActive(false);
  SetSlot(_patternMaterial, engine::kMainTexSlot, texture1);
  SetSlot(_patternMaterial, engine::kMatCapMaskSlot, texture2);
}

void HorseMaterialChanges::UpdateColorTail(const std::string& texture) {
  SetSlot(_tailMaterial, engine::kMatCapMaskSlot, texture);
}

}  // namespace furlong::roster
