#pragma once

#include <array>
#include <string_view>

namespace furlong::sound {

// The game's sound effects. Each one's clip is synthesised on the first run into the data
// folder, as the music is.
enum class SoundEffect {
  ButtonPress,
  CoinsCredited,
  PurchaseRefused,
  Upgrade,
  RaceStartBell,
  Hooves,
  Sprint,
  Finish,
  StarEarned,
  BootStep1,
  BootStep2,
  BootStep3,
  HoofStep1,
  HoofStep2,
  Splash1,
  Splash2,
  GuideTrail,
};

inline constexpr std::array kAllSoundEffects{
    SoundEffect::ButtonPress, SoundEffect::CoinsCredited, SoundEffect::PurchaseRefused,
    SoundEffect::Upgrade,     SoundEffect::RaceStartBell, SoundEffect::Hooves,
    SoundEffect::Sprint,      SoundEffect::Finish,        SoundEffect::StarEarned,
    SoundEffect::BootStep1,   SoundEffect::BootStep2,     SoundEffect::BootStep3,
    SoundEffect::HoofStep1,   SoundEffect::HoofStep2,     SoundEffect::Splash1,
    SoundEffect::Splash2,     SoundEffect::GuideTrail,
};

// The clip's name: "sfx_" and what it is.
std::string_view ClipOf(SoundEffect effect);

}  // namespace furlong::sound
