#pragma once

#include "engine/object.h"
#include "game/sound/sound_effect.h"

namespace furlong::sound {

// Plays its effect each time its object is shown, as a refusal panel does.
class PlaysOnShow : public engine::Component {
 public:
  SoundEffect effect = SoundEffect::PurchaseRefused;

 protected:
  void OnEnable() override;
};

}  // namespace furlong::sound
