/*
 * Finds what an object is drawn with, its first material or the child renderer showing a given
 * mesh, and answers null when there is none.
 */
#include "app/render_lookup.h"

namespace app {

const engine::Material* FirstMaterial(const engine::Renderer& renderer) {
  return renderer.sharedMaterials.empty() ? nullptr : renderer.sharedMaterials.front().get();
}

const engine::Renderer* ChildLook(const engine::GameObject& object, std::string_view mesh) {
  for (const auto* child : object.children()) {
    const auto* renderer = child->GetComponent<engine::Renderer>();
    if (renderer && renderer->isActiveAndEnabled() && renderer->mesh == mesh) return renderer;
  }
  return nullptr;
}

}  // namespace app
