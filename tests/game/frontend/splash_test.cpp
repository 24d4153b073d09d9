/*
 * Checks the start of the game: frame pace, loading bar, volume control, and the change to the
 * main menu after ten seconds. The fixture loads the splash scene, and the tests advance time in
 * seconds or single frames, then look at the screen and the saved values. The first visit to the
 * menu pays the welcome reward, and a later visit must not pay again. Services created during the
 * splash must still exist once its scene is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui.h"
#include "game/frontend/splash.h"
#include "game/progress/pref_keys.h"
#include "game/scene_names.h"
#include "game/services/adds_calling.h"
#include "game/services/analytics/vel_analytics.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace furlong::frontend {
namespace {

using progress::kCash;
using progress::kGotWelcomeReward;
using progress::kMute;

class SplashTest : public FrontendTest {
 protected:
  SplashTest() { world.LoadScene(furlong::scene::kSplash); }
};

TEST_F(SplashTest, SetsTheFramePaceAndKeepsTheScreenAwake) {
  world.Frame(kFrame);
  EXPECT_EQ(world.clock().targetFrameRate, 60);
  EXPECT_TRUE(world.clock().screenNeverSleeps);
}

TEST_F(SplashTest, TheLoadingBarFillsOverTheTenSeconds) {
  Seconds(5);
  const float halfway = Get<engine::Slider>("loadingBar").value();
  // At 5 of 10 seconds the bar has to be a little behind the halfway mark, and after 9.9 seconds
  // it must be past 0.88.
  EXPECT_GT(halfway, 0.4f);
  EXPECT_LT(halfway, 0.5f);
  Seconds(4.9);
  EXPECT_GT(Get<engine::Slider>("loadingBar").value(), 0.88f);
}

TEST_F(SplashTest, TheVolumeControlStartsAtTheSavedVolume) {
  world.prefs().SetInt(progress::kVolume.name, 40);
  // The constructor has already loaded the splash once, so the scene is loaded again to make it
  // start with the volume saved above.
  world.LoadScene(furlong::scene::kSplash);
  world.Frame(kFrame);
  EXPECT_FLOAT_EQ(Get<engine::Slider>("volumeSlider").value(), 0.4f);
  EXPECT_FLOAT_EQ(world.audioListener().volume, 0.4f);
}

TEST_F(SplashTest, FirstStartReachesTheMainMenuAfterTenSecondsAndPaysTheWelcomeOnce) {
  Seconds(9.9);
  EXPECT_EQ(SceneName(), furlong::scene::kSplash);
  // Brings the total to 10.1 seconds, just past the change of scene, but too early for the menu to
  // have paid.
  Seconds(0.2);
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_EQ(Pref(kCash.name), 0) << "nothing is paid before the menu has initialised";

  // The reward and its flag are written in this time. The flag is what marks the welcome as paid
  // for later visits.
  Seconds(kStartUpSeconds);
  EXPECT_EQ(Pref(kCash.name), 10000);
  EXPECT_EQ(Pref(kGotWelcomeReward.name), 1);
  EXPECT_TRUE(Shown("welomeRewardPanel"));
  EXPECT_FALSE(Shown("firstPlayTut"));
  EXPECT_FALSE(Shown("goToStableTut"));
  EXPECT_EQ(Click("welcomeRewardCloseButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("welomeRewardPanel"));

  // The second visit, with no horse bought yet, pays nothing and points at the stable.
  Open("MainMenu");
  EXPECT_EQ(Pref(kCash.name), 10000);
  EXPECT_FALSE(Shown("welomeRewardPanel"));
  EXPECT_TRUE(Shown("goToStableTut"));
  EXPECT_FALSE(Shown("firstPlayTut"));
}

TEST_F(SplashTest, ServicesCreatedHereOutliveTheSplash) {
  Seconds(10.2);
  ASSERT_EQ(SceneName(), "MainMenu");
  // A null instance has to end the test here, since the checks below dereference it.
  ASSERT_NE(services::AddsCalling::Instance(), nullptr);
  ASSERT_NE(services::VelAnalytics::Instance(), nullptr);
  // The persistent scene is not replaced when another scene loads, so being in it is what keeps
  // the service alive.
  EXPECT_EQ(&services::AddsCalling::Instance()->gameObject().scene(), &world.persistentScene());
  EXPECT_EQ(&services::VelAnalytics::Instance()->gameObject().scene(), &world.persistentScene());
}

// Volumes applied one after another through the splash's slider: "mute" follows each one,
// also back from 0 to a positive volume.
TEST_F(SplashTest, VolumeControlSetsTheListenerAndMute) {
  struct Step {
    float value;
    float listenerVolume;
    int32_t mute;
  };
  // 0.01 is there to show that even the smallest step above 0 clears "mute"; 0 must come before
  // it, so that there is a set flag to clear.
  const std::vector<Step> steps{{0.6f, 0.6f, 0}, {0, 0, 1}, {0.01f, 0.01f, 0}, {1, 1, 0}};
  world.Frame(kFrame);
  auto& slider = Get<engine::Slider>("volumeSlider");
  for (const Step& step : steps) {
    slider.SetValue(step.value);
    EXPECT_FLOAT_EQ(world.audioListener().volume, step.listenerVolume) << "value " << step.value;
    EXPECT_EQ(Pref(kMute.name), step.mute) << "value " << step.value;
  }
}

// Calls Sound directly to pass values outside 0 to 1. -0.5 becomes 0 and mutes, 1.5 becomes 1 and
// unmutes.
TEST_F(SplashTest, SoundKeepsTheListenerInRangeForValuesOutsideIt) {
  world.Frame(kFrame);
  auto& splash = Get<Splash>("splash");
  splash.Sound(-0.5f);
  EXPECT_FLOAT_EQ(world.audioListener().volume, 0);
  EXPECT_EQ(Pref(kMute.name), 1);
  splash.Sound(1.5f);
  EXPECT_FLOAT_EQ(world.audioListener().volume, 1);
  EXPECT_EQ(Pref(kMute.name), 0);
}

}  // namespace
}  // namespace furlong::frontend
