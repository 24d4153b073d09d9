#include "app/race_keys.h"

#include <gtest/gtest.h>

#include "game/scene_names.h"
#include "tests/game/stable/stable_scene_fixture.h"

namespace furlong::stable {
namespace {

using RaceKeysOutsideTheRace = StableSceneTest;

// The stable's "Go Racing" shares its name with the race's start button; the sprint key is
// the race's and must not leave the stable.
TEST_F(RaceKeysOutsideTheRace, TheSprintKeyLeavesTheStablesGoRacingAlone) {
  Open();
  ASSERT_EQ(pointer.Reachable(*Part<engine::Button>("startRaceButton")),
            engine::ClickOutcome::Clicked);
  app::RaceKeys keys(world);

  keys.KeyDown(app::RaceKey::Sprint);
  keys.KeyUp(app::RaceKey::Sprint);
  Seconds(3);

  EXPECT_EQ(SceneName(), scene::kHorseStable);
  EXPECT_FALSE(Shown("loading"));
}

}  // namespace
}  // namespace furlong::stable
