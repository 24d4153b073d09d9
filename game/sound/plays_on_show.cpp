/*
 * Goes through the static PlayEffect, so showing the object without a SoundEffects instance is
 * silent.
 */
#include "game/sound/plays_on_show.h"

#include "game/sound/sound_effects.h"

namespace furlong::sound {

void PlaysOnShow::OnEnable() {
  SoundEffects::PlayEffect(effect);
}

}  // namespace furlong::sound
