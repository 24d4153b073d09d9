#pragma once

#include <string_view>

#include "engine/object.h"
#include "engine/render.h"

namespace app {

// The renderer's first material, or null when it has none.
const engine::Material* FirstMaterial(const engine::Renderer& renderer);
// The first active renderer of that mesh among the object's children.
const engine::Renderer* ChildLook(const engine::GameObject& object, std::string_view mesh);

}  // namespace app
