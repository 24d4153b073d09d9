/*
 * Checks what is drawn from a race world: the ground, rails and runners seen by the camera, the
 * horse figure on the leaderboard card, and the keys that drive the race. A helper advances the
 * world in frames of 1/60 s, and a view is a snapshot of one moment, so a test takes a new one
 * after a change. Runners are found as pointers into a view, which must therefore stay alive while
 * they are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/race_keys.h"
#include "app/race_view.h"
#include "engine/render.h"
#include "engine/ui_input.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/frontend/jockey_colors.h"
#include "game/race/racer.h"
#include "game/scene_names.h"
#include "scenes/gameplay_scene.h"
#include "tests/support/horse_record.h"
#include "tests/support/temp_folder.h"

namespace {

using app::RaceView;
using furlong::race::Racer;

// The real race scene with one stable horse, past its first race, set up and waiting at the
// meter.
class RaceViewTest : public testing::Test {
 protected:
  // The horse record and the first-race flag are written before the scene loads, so its objects
  // can find them as they start; the scene must be registered before it is loaded by name. The
  // last 0.6 s are 36 frames for it to set itself up.
  RaceViewTest() {
    testing_support::SaveOwnedHorses(folder.Path(), {testing_support::HorseRecord("Window Seat")});
    world.prefs().SetInt("FirstPlay", 1);
    world.RegisterScene(furlong::scene::kGameplay, scenes::BuildGameplay);
    world.LoadScene(furlong::scene::kGameplay);
    Seconds(0.6);
  }

  void Seconds(double seconds) {
    // The count is cut down to whole frames, so less than 1/60 s does nothing and 0.1 s gives 6
    // frames.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Frame(1.0 / 60);
  }
  engine::GameObject& Object(const std::string& name) { return *world.ActiveScene()->Find(name); }
  Racer& Player() { return *Object("racerPlayer").GetComponent<Racer>(); }
  RaceView View() {
    auto view = app::SeeRace(world, engine::kCanvasSize);
    EXPECT_TRUE(view.has_value());
    // An absent view has already failed the test; an empty one lets it run on to its own checks
    // without reading a missing value.
    return view.value_or(RaceView{});
  }
  const RaceView::Runner* PlayerRunner(const RaceView& view) {
    const auto found = std::ranges::find_if(view.runners, &RaceView::Runner::isPlayer);
    return found == view.runners.end() ? nullptr : &*found;
  }

  // Declared before the world, which takes its path, and so also destroyed after it.
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
};

TEST_F(RaceViewTest, NothingIsARaceWithoutAShownTrack) {
  testing_support::TempFolder other;
  engine::World plain{engine::WorldSettings{.dataFolder = other.Path()}};
  plain.CreateObject("camera").AddComponent<engine::Camera>();
  EXPECT_FALSE(app::SeeRace(plain, engine::kCanvasSize).has_value());
}

TEST_F(RaceViewTest, TheFieldShowsInItsSilksWithThePlayerMarked) {
  const RaceView view = View();
  EXPECT_GT(view.ground.size(), 100u);
  EXPECT_FALSE(view.rails.empty());
  ASSERT_EQ(view.runners.size(), 8u);
  EXPECT_EQ(std::ranges::count_if(view.runners, &RaceView::Runner::isPlayer), 1);
  const RaceView::Runner* player = PlayerRunner(view);
  ASSERT_NE(player, nullptr);
  // A fresh install rides in the shop's first colour.
  EXPECT_EQ(player->silks, furlong::frontend::Palette(
                               furlong::frontend::LoadJockeyColors(furlong::ContentFolder()))[0]);
  // Farthest first, so drawing in this order lets nearer horses cover those behind.
  EXPECT_TRUE(std::ranges::is_sorted(view.runners, std::greater<>(), &RaceView::Runner::depth));
  EXPECT_GT(view.horizon, 0);
  EXPECT_LT(view.horizon, engine::kCanvasSize.y);
}

TEST_F(RaceViewTest, TheFollowCameraSeesThePlayerFromBehindAndTheLookBackFromAhead) {
  engine::UiPointer finger(world);
  ASSERT_EQ(finger.Click(*Object("startRaceButton").GetComponent<engine::Button>()),
            engine::ClickOutcome::Clicked);
  Seconds(1);
  const RaceView running = View();
  const RaceView::Runner* behind = PlayerRunner(running);
  ASSERT_NE(behind, nullptr);
  EXPECT_TRUE(behind->facingAway);
  EXPECT_TRUE(behind->galloping);

  // Press, unlike the Click above, leaves the button held while the frames below run.
  ASSERT_EQ(finger.Press(*Object("lookBackButton").GetComponent<engine::Button>()),
            engine::ClickOutcome::Clicked);
  Seconds(0.1);
  const RaceView view = View();
  const RaceView::Runner* ahead = PlayerRunner(view);
  ASSERT_NE(ahead, nullptr);
  EXPECT_FALSE(ahead->facingAway);
}

TEST_F(RaceViewTest, TheLeaderboardsHorseStandsOnItsCardUnlessCovered) {
  Object("leaderBoardUI").SetActive(true);
  const auto figures = app::MountedHorseFigures(world, engine::kCanvasSize);
  ASSERT_EQ(figures.size(), 1u);
  // Resolved for the same canvas size as the figures, so both are in the same coordinates.
  const engine::Rect card =
      Object("horseImage").GetComponent<engine::UiRect>()->Resolve(engine::kCanvasSize);
  EXPECT_TRUE(card.Contains(figures[0].ground));
  // The leaderboard stays active here; what empties the list is the loading screen on top.
  Object("loading").SetActive(true);
  EXPECT_TRUE(app::MountedHorseFigures(world, engine::kCanvasSize).empty());
}

TEST_F(RaceViewTest, KeysHoldTheirButtonsTogetherAndReachOnlyWhatATouchWould) {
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
  // The Left key that reached nothing before the start now steers, towards smaller x.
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
  // Pause still works with the panel open, when the sprint key does not, and a second press closes
  // the panel.
  keys.KeyDown(app::RaceKey::Pause);
  EXPECT_FALSE(Object("pausePanel").activeSelf());
  EXPECT_EQ(world.clock().timeScale, 1);
}

}  // namespace
