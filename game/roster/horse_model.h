#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "game/roster/horse_material_changes.h"

namespace furlong::roster {

// The pattern layer drawn over the body.
inline constexpr std::string_view kHorsePatternMesh = "horse_pattern";

// Builds a horse model, the same in every scene: an object holding HorseMaterialChanges, with
// children "Body", "Pattern" and "Tail" whose skinned renderers (rooted at the model, with no
// bones until a scene gives them some) all start from the one material, and
// the spot objects "patternSpots[0]" to "patternSpots[5]". Returns the model's dressing component.
HorseMaterialChanges& BuildHorseModel(engine::Scene& scene, std::string name,
                                      engine::GameObject* parent,
                                      const std::shared_ptr<engine::Material>& material);

}  // namespace furlong::roster
