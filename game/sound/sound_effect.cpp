#include "game/sound/sound_effect.h"

namespace furlong::sound {

std::string_view ClipOf(SoundEffect effect) {
  switch (effect) {
    case SoundEffect::ButtonPress:
      return "sfx_button";
    case SoundEffect::CoinsCredited:
      return "sfx_coins";
    case SoundEffect::PurchaseRefused:
      return "sfx_refused";
    case SoundEffect::Upgrade:
      return "sfx_upgrade";
    case SoundEffect::RaceStartBell:
      return "sfx_start_bell";
    case SoundEffect::Hooves:
      return "sfx_hooves";
    case SoundEffect::Sprint:
      return "sfx_sprint";
    case SoundEffect::Finish:
      return "sfx_finish";
    case SoundEffect::StarEarned:
      return "sfx_star";
  }
  return "sfx_button";
}

}  // namespace furlong::sound
