#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/race_keys.h"

namespace app {

// A key the window answers to, by SDL's name for it, and what it does.
struct WindowKey {
  std::string_view name;
  std::optional<RaceKey> raceKey;  // the race button it stands for, if any
  std::string_view does;
};

// The window's keys; --help lists them and the window maps them.
inline constexpr std::array<WindowKey, 7> kWindowKeys{{
    {"Left", RaceKey::Left, "move left in a race"},
    {"Right", RaceKey::Right, "move right in a race"},
    {"Space", RaceKey::Sprint, "sprint; at the start meter, start the race"},
    {"Down", RaceKey::SlowDown, "slow down"},
    {"B", RaceKey::LookBack, "look back"},
    {"Escape", RaceKey::Pause, "pause or resume the race"},
    {"F1", std::nullopt, "show or hide the debug overlay"},
}};

}  // namespace app
