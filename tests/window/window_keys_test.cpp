#include "app/window_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// The window maps each listed name through SDL_GetKeyFromName; a name SDL does not know would
// leave its key dead while --help still lists it.
TEST(WindowKeys, EveryNameIsAKeySdlKnowsAndNoTwoShareOne) {
  std::set<SDL_Keycode> seen;
  for (const app::WindowKey& key : app::kWindowKeys) {
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(key.name).c_str());
    EXPECT_NE(code, SDLK_UNKNOWN) << key.name;
    EXPECT_TRUE(seen.insert(code).second) << key.name;
  }
}

TEST(WindowKeys, EveryRaceKeyHasOneKey) {
  for (int race = 0; race < static_cast<int>(app::RaceKey::kCount); ++race) {
    int keys = 0;
    for (const app::WindowKey& key : app::kWindowKeys)
      keys += key.raceKey == static_cast<app::RaceKey>(race);
    EXPECT_EQ(keys, 1) << race;
  }
}

// Free roam's moves, jump, run, action and pause each have a key, the moves a letter and an arrow.
TEST(WindowKeys, EveryRoamKeyHasAKey) {
  for (int roam = 0; roam < static_cast<int>(app::RoamKey::kCount); ++roam) {
    int keys = 0;
    for (const app::WindowKey& key : app::kWindowKeys)
      keys += key.roamKey == static_cast<app::RoamKey>(roam);
    EXPECT_GE(keys, 1) << roam;
  }
  const std::pair<const char*, app::RoamKey> named[] = {
      {"W", app::RoamKey::Forward},   {"Up", app::RoamKey::Forward},
      {"A", app::RoamKey::Left},      {"Left", app::RoamKey::Left},
      {"S", app::RoamKey::Back},      {"Down", app::RoamKey::Back},
      {"D", app::RoamKey::Right},     {"Right", app::RoamKey::Right},
      {"Space", app::RoamKey::Jump},  {"Left Shift", app::RoamKey::Run},
      {"E", app::RoamKey::Action},    {"Return", app::RoamKey::Continue},
      {"Escape", app::RoamKey::Pause}};
  for (const auto& [name, roam] : named) {
    const auto found =
        std::ranges::find(app::kWindowKeys, std::string_view(name), &app::WindowKey::name);
    ASSERT_NE(found, app::kWindowKeys.end()) << name;
    EXPECT_EQ(found->roamKey, roam) << name;
  }
}

}  // namespace
