/*
 * Gives each effect its clip name, which SoundEffects uses both as the source's clip and as the
 * name of the child object holding that source. The names must stay distinct: two effects with one
 * name would share a source, and the second played in a frame would be dropped.
 */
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
    case SoundEffect::BootStep1:
      return "sfx_step_boot_1";
    case SoundEffect::BootStep2:
      return "sfx_step_boot_2";
    case SoundEffect::BootStep3:
      return "sfx_step_boot_3";
    case SoundEffect::HoofStep1:
      return "sfx_step_hoof_1";
    case SoundEffect::HoofStep2:
      return "sfx_step_hoof_2";
    case SoundEffect::Splash1:
      return "sfx_step_splash_1";
    case SoundEffect::Splash2:
      return "sfx_step_splash_2";
    case SoundEffect::GuideTrail:
      return "sfx_guide_trail";
  }
  // Reached only by a value outside the enum; without a default case, compilers can warn about an
  // unhandled effect.
  return "sfx_button";
}

}  // namespace furlong::sound
