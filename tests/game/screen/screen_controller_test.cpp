/*
 * Runs a minimal screen in a simulated world to check the start-up wait, the delayed scene switch
 * and the wiring of buttons. Start begins the start-up, and Initialize follows once the wait
 * behind the overlay is over. Time passes only when Seconds runs frames; the start-up wait counts
 * real time, the switch counts game time, which timeScale slows.
 */
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/screen/loading_progress.h"
#include "game/screen/screen_controller.h"
#include "tests/support/temp_folder.h"

namespace {

struct DemoScreen : furlong::ScreenController {
  // Counted rather than flagged, so that a second run would show as well.
  int initialized = 0;
  void Start() override { BeginStartUp(); }
  void Initialize() override { ++initialized; }
};

class ScreenControllerTest : public ::testing::Test {
 protected:
  ScreenControllerTest() {
    world.RegisterScene("Demo", [this](engine::Scene& scene) {
      auto& overlay = scene.CreateObject("loading");
      screen = &scene.CreateObject("controller").AddComponent<DemoScreen>();
      screen->loading = &overlay;
    });
    world.RegisterScene("Next", [](engine::Scene& scene) { scene.CreateObject("next"); });
    world.LoadScene("Demo");
  }
  void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so 0.45 seconds gives 27 frames even if the
    // product falls just under 27.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Frame(1.0 / 60);
  }

  testing_support::TempFolder folder;
  engine::World world{{folder.Path(), 1}};
  DemoScreen* screen = nullptr;
};

TEST_F(ScreenControllerTest, StartUpWaitsHalfARealSecondBehindTheOverlayEvenWhenTimeStands) {
  // Game time stands still at scale 0, so only a wait in real time can end.
  world.clock().timeScale = 0;
  Seconds(0.45);
  EXPECT_EQ(screen->initialized, 0);
  EXPECT_TRUE(screen->loading->activeSelf());
  Seconds(0.1);
  EXPECT_EQ(screen->initialized, 1);
  EXPECT_FALSE(screen->loading->activeSelf());
}

TEST_F(ScreenControllerTest, DelayedSwitchShowsTheOverlayAndWaitsGameTime) {
  // Lets the start-up finish, so that the overlay seen below belongs to the switch.
  Seconds(1);
  screen->LoadSceneDelay("Next", 2);
  EXPECT_TRUE(screen->switchingScene());
  EXPECT_TRUE(screen->loading->activeSelf());
  Seconds(1.9);
  EXPECT_EQ(world.ActiveScene()->name(), "Demo");
  Seconds(0.2);
  EXPECT_EQ(world.ActiveScene()->name(), "Next");
}

// The overlay's bar fills over the wait it stands for, in that wait's own time.
TEST_F(ScreenControllerTest, TheOverlaysBarShowsHowFarTheSwitchHasCome) {
  auto& progress = screen->loading->AddComponent<furlong::LoadingProgress>();
  Seconds(1);
  screen->LoadSceneDelay("Next", 2);
  Seconds(1);
  EXPECT_NEAR(progress.Share(), 0.5f, 0.02f);
  world.clock().timeScale = 0.5;
  // At half scale this second adds 0.5 of game time: 1.5 of the 2 seconds make 0.75.
  Seconds(1);
  EXPECT_NEAR(progress.Share(), 0.75f, 0.02f) << "game time, at the scale it runs";
}

TEST(AssignButtonFunctionality, LeavesExactlyTheOneHandler) {
  engine::Button button;
  int first = 0, second = 0;
  button.onClick.AddListener([&] { ++first; });
  button.onClick.AddListener([&] { ++first; });
  furlong::ScreenController::AssignButtonFunctionality(button, [&] { ++second; });
  button.onClick.Invoke();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
