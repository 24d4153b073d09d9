/*
 * Covers the plumbing that the free-roam managers share: the list of callbacks tied to owners, the
 * start-up pass, the group fades and the two ways of loading a scene. The list tests need only a
 * bare world, while the others run in the loaded level and reach the managers through their
 * instances. Several tests set a slowed clock or a missing group first, to show that the code
 * recovers from it.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/freeroam/activity_manager.h"
#include "game/freeroam/environment_scene_load_manager.h"
#include "game/freeroam/game_manager.h"
#include "game/freeroam/tick_list.h"
#include "game/freeroam/ui_manager.h"
#include "tests/game/freeroam/freeroam_fixture.h"
#include "tests/support/scene_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::GameManager;
using furlong::freeroam::TickList;
using furlong::freeroam::UIManager;

class TickListTest : public testing_support::SceneFixture {
 protected:
  engine::Component& Owner(const char* name) {
    return world.CreateObject(name).AddComponent<engine::Component>();
  }
};

// In the first run b takes out itself and c while the list is being walked: c, still to come, is
// skipped, yet the entry after it runs. Destroying a then drops both of its entries, which leaves
// the list empty.
TEST_F(TickListTest, RunsInJoinOrderTwiceForADoubleJoinAndSkipsWhatLeftOrDied) {
  TickList list;
  auto& a = Owner("a");
  auto& b = Owner("b");
  auto& c = Owner("c");
  list.Add(a, [&] { seen.push_back("a"); });
  list.Add(b, [&] {
    seen.push_back("b");
    list.Remove(b);
    list.Remove(c);
  });
  list.Add(c, [&] { seen.push_back("c"); });
  list.Add(a, [&] { seen.push_back("a2"); });
  list.Run();
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a2"}));
  seen.clear();
  world.Destroy(a.gameObject());
  list.Run();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(list.empty());
}

TEST_F(TickListTest, AnOwnerDestroyedDuringTheRunIsNotCalledAfter) {
  TickList list;
  auto& a = Owner("a");
  auto& b = Owner("b");
  list.Add(a, [&] { world.Destroy(b); });
  list.Add(b, [&] { seen.push_back("b"); });
  // Destruction waits for the traversal to end, so b runs once more, and never after.
  world.Dispatch([&] { list.Run(); });
  // These runs must add nothing, so the single "b" comes from the dispatched run.
  list.Run();
  list.Run();
  EXPECT_EQ(seen, (std::vector<std::string>{"b"}));
}

class FrameworkTest : public FreeRoamFixture {};

TEST_F(FrameworkTest, TheInitListRanOnceAndALateRegistrantIsNotInitialisedButSafe) {
  GameManager& game = *GameManager::Instance();
  EXPECT_FALSE(UIManager::Instance()->gameManager.get() == nullptr);
  int runs = 0;
  // The start-up pass is over by now, so an entry added here stays uncalled however many frames
  // follow.
  game.m_InitAllBehavior.Add(game, [&] { ++runs; });
  Frames(5);
  EXPECT_EQ(runs, 0);
}

TEST_F(FrameworkTest, TheFaderStepsByFrameTimeLandsExactlyAndSkipsMissingGroups) {
  UIManager& ui = *UIManager::Instance();
  engine::Group& controls = *ui.ControlsGroup;
  controls.alpha = 0.5f;
  Frames(1);
  // Alpha climbs by 1 a second, so one frame takes 0.5 to about 0.5167. A further full second
  // would overshoot to 1.5, and the exact 1 below shows that it is clamped.
  EXPECT_NEAR(controls.alpha, 0.5f + 1 / 60.0f, 1e-5f);
  Seconds(1);
  EXPECT_EQ(controls.alpha, 1);
  // One group is taken away before the panel opens, and the controls group must still fade all the
  // way to 0.
  ui.HUDIndicatorGroup = nullptr;
  ui.MissionComplete(25);
  EXPECT_EQ(ui.MissionRewardTxt->text, "X25");
  EXPECT_TRUE(ui.MissionCompletePanel->activeSelf());
  EXPECT_FALSE(Handler().CanControl);
  Seconds(1.1);
  EXPECT_EQ(controls.alpha, 0);
}

TEST_F(FrameworkTest, LoadSliderTableAndFloatBool) {
  struct Row {
    float progress, slider;
    const char* text;
  };
  // Progress counts as complete at 0.9, so the slider shows progress / 0.9: 0.45 gives 0.5, and 1
  // would give 1.11 but is held at 1.
  const Row rows[] = {{0, 0, "0%"}, {0.45f, 0.5f, "50%"}, {0.9f, 1, "100%"}, {1, 1, "100%"}};
  for (const Row& row : rows) {
    EXPECT_FLOAT_EQ(UIManager::LoadFraction(row.progress), row.slider) << row.progress;
    EXPECT_EQ(UIManager::LoadPercent(UIManager::LoadFraction(row.progress)), row.text);
  }
  EXPECT_TRUE(UIManager::FloatBool(1, 1, 0));
  EXPECT_TRUE(UIManager::FloatBool(1.0000001f, 1, 0));
  EXPECT_FALSE(UIManager::FloatBool(1.001f, 1, 7));
  EXPECT_EQ(UIManager::BoolFloat(true, 2, 3), 2);
  EXPECT_EQ(UIManager::BoolFloat(false, 2, 3), 3);
}

TEST_F(FrameworkTest, AnUnregisteredLoadLogsHidesTheOverlayAndEnds) {
  UIManager& ui = *UIManager::Instance();
  // The slowed clock must be back at 1 as soon as the call returns, even though the load itself
  // then fails.
  world.clock().timeScale = 0.25;
  ui.LoadScene("Nowhere");
  EXPECT_EQ(world.clock().timeScale, 1);
  Frames(2);
  EXPECT_FALSE(ui.Loading->activeSelf());
  EXPECT_EQ(ui.RunningRoutines(), 0u);
  EXPECT_TRUE(log.ContainsFragment("could not be loaded"));
}

TEST_F(FrameworkTest, TheEnvironmentLoadMovesActivitiesOnBeforeOnLoad) {
  world.RegisterScene("Missions", [](engine::Scene& scene) {
    auto& manager =
        scene.CreateObject("activityManager").AddComponent<furlong::freeroam::ActivityManager>();
    auto& activity = scene.CreateObject("firstMission").AddComponent<furlong::freeroam::Activity>();
    manager.Activity.push_back({0, &activity});
  });
  auto& loader = *furlong::freeroam::EnvironmentSceneLoadManager::Instance();
  // The activity is looked up inside the callback, because one set too late would look the same
  // once the wait is over.
  loader.OnLoad.AddListener([&] {
    const auto* manager = furlong::freeroam::ActivityManager::Instance();
    seen.push_back(manager && manager->currentActivity ? "shown" : "none");
  });
  world.clock().timeScale = 0.5;
  loader.LoadScene("Missions");
  EXPECT_EQ(world.clock().timeScale, 1);
  Seconds(0.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"shown"}));
}

}  // namespace
}  // namespace freeroam_test
