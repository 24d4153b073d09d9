/*
 * Drives the race scene through the key handler and checks that keys act through the buttons on
 * screen, so a key does nothing while its button is hidden or covered. The steps form one run of
 * the race, each starting from the state the last one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/race_keys.h"
#include "engine/ui_input.h"
#include "game/race/racer.h"
#include "tests/app/race_scene_fixture.h"

namespace {

using furlong::race::Racer;

class RaceKeysInTheRace : public testing_support::RaceSceneFixture {
 protected:
  Racer& Player() { return Part<Racer>("racerPlayer"); }
};

TEST_F(RaceKeysInTheRace, KeysHoldTheirButtonsTogetherAndReachOnlyWhatATouchWould) {
  app::RaceKeys keys(world);
  // Before the start the controls are hidden: the arrows reach nothing, Space taps start.
  keys.KeyDown(app::RaceKey::Left);
  keys.KeyUp(app::RaceKey::Left);
  keys.KeyDown(app::RaceKey::Sprint);
  keys.KeyUp(app::RaceKey::Sprint);
  EXPECT_TRUE(Player().raceStarted());
  Seconds(0.1);

  const float lane = Object("racerPlayer").localPosition.x;
  keys.KeyDown(app::RaceKey::Left);
  keys.KeyDown(app::RaceKey::Sprint);
  Seconds(0.5);
  // Left is towards smaller x, and both keys are held through the same half second.
  EXPECT_LT(Object("racerPlayer").localPosition.x, lane);
  EXPECT_TRUE(Player().isSprinting());
  keys.KeyUp(app::RaceKey::Sprint);
  EXPECT_FALSE(Player().isSprinting());
  keys.KeyUp(app::RaceKey::Left);

  keys.KeyDown(app::RaceKey::Pause);
  EXPECT_TRUE(Object("pausePanel").activeSelf());
  // The panel covers the race's buttons.
  keys.KeyDown(app::RaceKey::Sprint);
  EXPECT_FALSE(Player().isSprinting());
  keys.KeyUp(app::RaceKey::Sprint);
  // A second Pause press closes the panel, and the time scale must be back at 1 for the race to go
  // on at normal speed.
  keys.KeyDown(app::RaceKey::Pause);
  EXPECT_FALSE(Object("pausePanel").activeSelf());
  EXPECT_EQ(world.clock().timeScale, 1);
}

}  // namespace
