#include "app/race_keys.h"

#include <gtest/gtest.h>

#include "game/scene_names.h"
#include "game/services/adds_calling.h"
#include "tests/game/frontend/frontend_fixture.h"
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

namespace furlong::frontend {
namespace {

class EscapeKeyTest : public FrontendTest {
 protected:
  EscapeKeyTest() {
    world.CreateObject("AddsCalling").AddComponent<services::AddsCalling>();
    StandIn("HorseStable");
  }
};

TEST_F(EscapeKeyTest, EscShutsTheSettingsPanel) {
  Open("MainMenu");
  ASSERT_EQ(Click("welcomeRewardCloseButton"), engine::ClickOutcome::Clicked);
  ASSERT_EQ(Click("settingsButton"), engine::ClickOutcome::Clicked);
  ASSERT_TRUE(Shown("settingsPanel"));
  app::RaceKeys keys(world);
  keys.SetCanvasSize(pointer.canvasSize());
  keys.KeyDown(app::RaceKey::Pause);
  keys.KeyUp(app::RaceKey::Pause);
  EXPECT_FALSE(Shown("settingsPanel"));
}

}  // namespace
}  // namespace furlong::frontend
