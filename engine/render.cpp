/*
 * Looks up textures and material properties by name, with a fallback for a missing entry, splits a
 * renderer's materials from the shared ones on first access, and answers what a camera covers.
 */
#include "engine/render.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {
namespace {
// GetTexture returns a reference, so its empty answer needs storage that outlives the call.
const std::string kNoTexture;
}  // namespace

TextureInfo TextureLibrary::Find(std::string_view name) const {
  const auto found = _textures.find(name);
  return found == _textures.end() ? TextureInfo{} : found->second;
}

void Material::SetTexture(std::string_view slot, std::string texture) {
  _textures.insert_or_assign(std::string(slot), std::move(texture));
}

const std::string& Material::GetTexture(std::string_view slot) const {
  const auto found = _textures.find(slot);
  return found == _textures.end() ? kNoTexture : found->second;
}

void Material::SetFloat(std::string_view property, float value) {
  _floats.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
  const auto found = _floats.find(property);
  return found == _floats.end() ? 0.0f : found->second;
}

std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (!_ownsMaterials) {
    // Null slots stay null, and a material listed twice becomes two separate copies.
    for (auto& material : sharedMaterials)
      if (material) material = std::make_shared<Material>(*material);
    _ownsMaterials = true;
  }
  return sharedMaterials;
}

bool Camera::Sees(const GameObject& object) const {
  // The range test comes first because shifting by a negative count or by 32 and more is
  // undefined.
  if (object.layer < 0 || object.layer > 31 || !(cullingMask & (1u << object.layer))) return false;
  return (object.WorldPosition() - gameObject().WorldPosition()).Length() <= viewDistance;
}

float Camera::DrawDistance() const {
  return std::min(viewDistance, farClipPlane);
}

float FieldOfViewShowing(float pixelsPerUnit, float distance) {
  // This is the tangent of half the angle: a canvas 720 pixels high at 36 pixels per unit and
  // distance 10 gives 360 / 360 = 1, so 90 degrees.
  const float halfHeight = kCanvasSize.y / 2 / (pixelsPerUnit * distance);
  return 2 * std::atan(halfHeight) * kRadToDeg;
}

Camera* ActiveCamera(const World& world) {
  return world.FindObjectOfType<Camera>();
}

}  // namespace engine
