#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "game/roster/horse_material_changes.h"

namespace furlong::frontend {

// The main menu's horse: the first horse of the player's stable in its coat, with the jockey
// in the player's colours. With no horse in the stable there is none to show.
class MenuHorse : public engine::Component {
 public:
  engine::Ref<roster::HorseMaterialChanges> horseModel;

 protected:
  // Runs after the scene's roster manager has loaded the stable.
  void Start() override;
};

}  // namespace furlong::frontend
