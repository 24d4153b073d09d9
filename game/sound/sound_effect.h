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
};

inline constexpr std::array kAllSoundEffects{
    SoundEffect::ButtonPress, SoundEffect::CoinsCredited, SoundEffect::PurchaseRefused,
    SoundEffect::Upgrade,     SoundEffect::RaceStartBell, SoundEffect::Hooves,
    SoundEffect::Sprint,      SoundEffect::Finish,        SoundEffect::StarEarned,
};

// The clip's name: "sfx_" and what it is.
std::string_view ClipOf(SoundEffect effect);

}  // namespace furlong::sound
