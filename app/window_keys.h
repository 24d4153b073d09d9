#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/race_keys.h"
#include "app/roam_keys.h"

namespace app {

// A key the window answers to, by SDL's name for it, and what it does.
struct WindowKey {
  std::string_view name;
  std::optional<RaceKey> raceKey;  // the race button it stands for, if any
  std::optional<RoamKey> roamKey;  // what it does in free roam, if anything
  std::string_view does;
};

// The window's keys; --help lists them and the window maps them.
inline constexpr std::array<WindowKey, 16> kWindowKeys{{
    {"Left", RaceKey::Left, RoamKey::Left, "move left in a race; walk left in free roam"},
    {"Right", RaceKey::Right, RoamKey::Right, "move right in a race; walk right in free roam"},
    {"Space", RaceKey::Sprint, RoamKey::Jump,
     "sprint; at the start meter, start the race; jump in free roam"},
    {"Down", RaceKey::SlowDown, RoamKey::Back, "slow down; walk back in free roam"},
    {"Up", std::nullopt, RoamKey::Forward, "walk forward in free roam"},
    {"W", std::nullopt, RoamKey::Forward, "walk forward in free roam"},
    {"A", std::nullopt, RoamKey::Left, "walk left in free roam"},
    {"S", std::nullopt, RoamKey::Back, "walk back in free roam"},
    {"D", std::nullopt, RoamKey::Right, "walk right in free roam"},
    {"Left Shift", std::nullopt, RoamKey::Run, "switch between walking and running in free roam"},
    {"Right Shift", std::nullopt, RoamKey::Run, "switch between walking and running in free roam"},
    {"E", std::nullopt, RoamKey::Action, "press the action button in free roam"},
    {"Return", std::nullopt, RoamKey::Continue, "continue a dialogue in free roam"},
    {"B", RaceKey::LookBack, std::nullopt, "look back"},
    {"Escape", RaceKey::Pause, RoamKey::Pause, "pause or resume the race or free roam"},
    {"F1", std::nullopt, std::nullopt, "show or hide the debug overlay"},
}};

}  // namespace app
