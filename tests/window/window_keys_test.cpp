#include "app/window_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace
