/*
 * Checks the cut-scene player, first in a small scene built for it and then in the stable, where
 * buying a horse starts the new-horse cut-scene. A TimelineController hands its director to the
 * scene's TimelineManager, which shows and runs it and serves the skip button. Skipping moves the
 * time close to the end rather than stopping, so frames must still pass before the cut-scene
 * finishes. In the stable, finishing also hides the scene and returns the camera to the upgrade
 * view.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/timeline.h"
#include "engine/ui_input.h"
#include "game/progress/pref_keys.h"
#include "game/roster/horse_dressing.h"
#include "game/stable/timeline_controller.h"
#include "game/stable/timeline_manager.h"
#include "scenes/ui_kit.h"
#include "tests/game/stable/stable_scene_fixture.h"
#include "tests/support/temp_folder.h"

namespace furlong::stable {
namespace {

// A scene with the cut-scene player, one three-second cut-scene and its handle.
class CutscenePlayerTest : public ::testing::Test {
 protected:
  // The callback fills the fixture's pointers while the scene loads, so they are usable only after
  // LoadScene.
  CutscenePlayerTest() {
    world.RegisterScene("Cutscene", [this](engine::Scene& scene) {
      manager = &scene.CreateObject("timelineManager").AddComponent<TimelineManager>();
      skip = &scenes::ui::MakeButton(scene, nullptr, "SkipButton",
                                     scenes::ui::TopLeft(0, 0, 100, 50), "Skip");
      manager->SkipButton = skip;
      actor = &scene.CreateObject("actor");
      auto& shown = scene.CreateObject("cutscene");
      director = &shown.AddComponent<engine::TimelineDirector>();
      director->duration = 3;
      // Moves the actor from x = -2 to x = 0 during the first second; the remaining two seconds
      // leave it in place.
      director->moves.push_back({actor, 0, 1, {-2, 0, 0}, {0, 0, 0}});
      // Starts hidden, so a test can tell that Play is what shows it.
      shown.SetActive(false);
      handle = &scene.CreateObject("handle").AddComponent<TimelineController>();
      handle->playableDirector = director;
    });
    world.LoadScene("Cutscene");
    Seconds(0.1);
  }
  // Adding 0.5 rounds to the nearest whole frame, where a plain cast could lose one to
  // floating-point error: 0.1 seconds is 6 frames at 60 a second.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Frame(1.0 / 60);
  }

  // Declared before the world, which takes its path; members are destroyed in reverse order, so
  // the folder outlives the world.
  testing_support::TempFolder folder;
  engine::LogCapture log;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  engine::UiPointer pointer{world};
  TimelineManager* manager = nullptr;
  engine::Button* skip = nullptr;
  engine::GameObject* actor = nullptr;
  engine::TimelineDirector* director = nullptr;
  TimelineController* handle = nullptr;
};

TEST_F(CutscenePlayerTest, SkippingWithNothingPlayedDoesNothing) {
  EXPECT_EQ(TimelineManager::Instance(), manager);
  EXPECT_EQ(skip->onClick.ListenerCount(), 1u);

  // The click must land on a button that has its listener, yet with no director recorded it
  // changes nothing and logs nothing.
  ASSERT_EQ(pointer.Click(*skip), engine::ClickOutcome::Clicked);

  EXPECT_EQ(manager->playableDirector(), nullptr);
  EXPECT_FALSE(director->gameObject().activeSelf());
  EXPECT_FALSE(director->playing());
  EXPECT_EQ(director->time(), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CutscenePlayerTest, PlayShowsTheCutsceneAndRunsItFromItsStart) {
  handle->Play();
  EXPECT_EQ(manager->playableDirector(), director);
  EXPECT_TRUE(director->gameObject().activeInHierarchy());
  EXPECT_TRUE(director->playing());
  Seconds(0.5);
  // Half of the one-second move from -2 to 0 is -1.
  EXPECT_NEAR(actor->localPosition.x, -1, 0.05);
  // Playing must not add another listener, or one click would skip more than once.
  EXPECT_EQ(skip->onClick.ListenerCount(), 1u);
}

TEST_F(CutscenePlayerTest, SkipJumpsToATenthOfASecondBeforeTheEnd) {
  handle->Play();
  Seconds(0.5);
  ASSERT_EQ(pointer.Click(*skip), engine::ClickOutcome::Clicked);
  // Three seconds less a tenth is 2.9.
  EXPECT_NEAR(director->time(), 2.9, 1e-9);
  // The jump poses the actor at once: at 2.9 its one-second move is long over, so it stands
  // exactly at 0.
  EXPECT_EQ(actor->localPosition.x, 0);
  // Longer than the tenth that is left, so the director reaches its end.
  Seconds(0.2);
  EXPECT_FALSE(director->playing());
  EXPECT_TRUE(director->gameObject().activeSelf()) << "only isTimeLine(false) hides it";
}

TEST_F(CutscenePlayerTest, IsTimeLineRecordsAndShowsTheState) {
  handle->Play();
  manager->isTimeLine(true);
  EXPECT_TRUE(manager->IsTimelinePlaying());
  manager->isTimeLine(false);
  EXPECT_FALSE(manager->IsTimelinePlaying());
  EXPECT_FALSE(director->gameObject().activeSelf());
  manager->SkipButtonHandler(false);
  EXPECT_FALSE(skip->gameObject().activeSelf());
  manager->SkipButtonHandler(true);
  EXPECT_TRUE(skip->gameObject().activeSelf());
}

TEST_F(CutscenePlayerTest, ASecondCutsceneTakesThePlayerAndTheSkipButtonOver) {
  handle->Play();
  auto& other = world.ActiveScene()->CreateObject("other");
  auto& second = other.AddComponent<engine::TimelineDirector>();
  second.duration = 5;
  manager->PlayFromTimelines(second);
  Seconds(0.5);
  pointer.Click(*skip);
  // The skip applies to the director played last: 5 less 0.1 is 4.9. The first one is not moved
  // and stands at the half second it has run.
  EXPECT_NEAR(second.time(), 4.9, 1e-9);
  EXPECT_NEAR(director->time(), 0.5, 0.02);
}

TEST_F(CutscenePlayerTest, PlayingNeedsAPlayerAndTellsWhenTheSceneHasNone) {
  // The handle stays in the scene, so Play has to cope with a missing manager: it logs the reason
  // and starts nothing.
  world.Destroy(manager->gameObject());
  Seconds(0.1);
  handle->Play();
  EXPECT_FALSE(director->playing());
  EXPECT_TRUE(log.ContainsFragment("the scene holds no TimelineManager"));
}

TEST_F(CutscenePlayerTest, PlayerSetReportsATrackWhoseObjectIsGone) {
  world.Destroy(*actor);
  Seconds(0.1);
  handle->Play();
  // A lost track object is reported but does not stop the cut-scene. With SetPlayer off the report
  // is left out too.
  EXPECT_TRUE(log.ContainsFragment("has a track whose object is gone"));
  EXPECT_TRUE(director->playing());
  handle->SetPlayer = false;
  log.Clear();
  handle->Play();
  EXPECT_TRUE(log.Lines().empty());
}

// The new-horse cut-scene of the stable, played by a purchase.
class NewHorseCutsceneTest : public StableSceneTest {
 protected:
  // Unlocks a slot before the scene opens, then buys the first horse on offer.
  void Buy() {
    SetPref(progress::kStableSlotsUnlocked, 1);
    Open();
    Click("horseMarketButton");
    // Copied before the purchase, since the store's list may no longer hold the horse afterwards.
    bought = *manager->horsesInStore.front();
    Click("purchaseHorseButton");
  }
  roster::HorseData bought;
};

TEST_F(NewHorseCutsceneTest, APurchasePlaysItOverTheUpgradeViewWithTheBoughtHorse) {
  Buy();
  EXPECT_TRUE(Shown("newHorseCutscene"));
  EXPECT_TRUE(Shown("upgradeUIParent"));
  EXPECT_TRUE(Shown("loading"));
  EXPECT_TRUE(TimelineManager::Instance()->IsTimelinePlaying());
  auto* model = Part<roster::HorseMaterialChanges>("timelineMaleHorse");
  // The cut-scene model must wear the bought horse's own coat, so the expected texture is looked
  // up from the copy.
  const std::string coat = roster::TextureOf(manager->horseColours, bought.texture1);
  EXPECT_EQ(model->meshMain.front()->material()->GetTexture(engine::kMainTexSlot), coat);
  EXPECT_EQ(engine::ActiveCamera(world)->gameObject().name, "newHorseCutsceneCamera");

  // The loading cover is up at the start and gone after a second; the skip button is pressed only
  // then.
  Seconds(1);
  EXPECT_FALSE(Shown("loading"));
  EXPECT_TRUE(Shown("SkipButton"));
  Click("SkipButton");
  // Skipping leaves a tenth of a second to play, so the end is reached within these 0.2 seconds.
  Seconds(0.2);

  EXPECT_FALSE(Shown("newHorseCutscene"));
  EXPECT_FALSE(Shown("SkipButton"));
  EXPECT_FALSE(TimelineManager::Instance()->IsTimelinePlaying());
  EXPECT_EQ(engine::ActiveCamera(world)->gameObject().name, "horseUpgradeCamera");
  Click("upgradeSpeedButton");
}

TEST_F(NewHorseCutsceneTest, EndsByItselfAndHandsTheViewBack) {
  Buy();
  // Still running at 3.9 seconds and gone by 4.1, with no skip pressed.
  Seconds(3.9);
  EXPECT_TRUE(Shown("newHorseCutscene"));
  Seconds(0.2);
  EXPECT_FALSE(Shown("newHorseCutscene"));
  EXPECT_FALSE(Shown("SkipButton"));
}

}  // namespace
}  // namespace furlong::stable
