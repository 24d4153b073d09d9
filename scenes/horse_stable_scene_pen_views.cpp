#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_parts {

using engine::Scene;
using namespace stable_ui;

// The parents of the breeding and foal pens, with their titles; their controls go under them.
void BuildPenViews(Scene& scene, HorseStable& stable) {
  auto& breeding = ui::Node(scene, nullptr, "breedHorseUIParent", ui::Fill());
  ViewTitle(scene, &breeding, "breedingTitle", "Breeding Pen");
  breeding.SetActive(false);
  stable.breedHorseUIParent = &breeding;
  auto& foal = ui::Node(scene, nullptr, "foalUIParent", ui::Fill());
  ViewTitle(scene, &foal, "foalTitle", "Foal Pen");
  foal.SetActive(false);
  stable.foalUIParent = &foal;
}

}  // namespace scenes::stable_parts
