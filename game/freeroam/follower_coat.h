#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "game/roster/horse_data.h"
#include "game/roster/horse_material_changes.h"

namespace furlong::freeroam {

// Dresses the follower as the player's first stable horse, or as the foal from content when
// the stable is empty, once the scene's roster manager has loaded the stable.
class FollowerCoat : public engine::Component {
 public:
  engine::Ref<roster::HorseMaterialChanges> model;
  roster::HorseData foal;
  // The foal's size beside a grown horse.
  float foalScale = 0.7f;

  // The horse it wears; the foal until dressed.
  const roster::HorseData& horse() const { return _horse; }
  bool dressed() const { return _dressed; }
  bool wearsFoal() const { return _wearsFoal; }

 protected:
  void Start() override;

 private:
  engine::Routine Dress();

  roster::HorseData _horse;
  bool _dressed = false;
  bool _wearsFoal = false;
};

}  // namespace furlong::freeroam
