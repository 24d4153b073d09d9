/*
 * Sends key presses, drags and pointer moves through app::RoamKeys and checks what the free-roam
 * game receives. Results are read from the world's input axes and buttons straight after a call,
 * or from the run flag, pause panel, clock and action button once a frame has run. The tests step
 * frames themselves and call EndFrame by hand, so where a frame falls between two calls is part of
 * what is tested. The last fixture repeats some of the input in a scene that is not free roam.
 */
#include "app/roam_keys.h"

#include <gtest/gtest.h>

#include "engine/ui.h"
#include "game/freeroam/controller_input_manager.h"
#include "game/freeroam/ui_manager.h"
#include "tests/game/freeroam/freeroam_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

using app::RoamKey;

class RoamKeysTest : public freeroam_test::FreeRoamFixture {
 protected:
  float Axis(const char* name) const { return world.input().GetAxisRaw(name); }
  // Precondition: the named object can be found and carries a Button, since both lookups are
  // dereferenced directly.
  engine::Button& ButtonNamed(const char* name) const {
    return *world.FindObject(name)->GetComponent<engine::Button>();
  }

  app::RoamKeys keys{world};
};

// Keys held together, as the table above RoamKeys gives them.
TEST_F(RoamKeysTest, TheMoveKeysWriteTheAxesOfWhatIsHeld) {
  struct Step {
    RoamKey key;
    bool down;
    float horizontal, vertical;
  };
  // Opposite keys cancel while both are held, and releasing one hands the axis to the other: Right
  // gives 1, adding Left gives 0, letting Right go gives -1. Each row builds on the keys still
  // held from the rows before it, so their order matters.
  const Step steps[] = {
      {RoamKey::Forward, true, 0, 1}, {RoamKey::Right, true, 1, 1},
      {RoamKey::Left, true, 0, 1},    {RoamKey::Right, false, -1, 1},
      {RoamKey::Back, true, -1, 0},   {RoamKey::Forward, false, -1, -1},
      {RoamKey::Left, false, 0, -1},  {RoamKey::Back, false, 0, 0},
  };
  for (const Step& step : steps) {
    step.down ? keys.KeyDown(step.key) : keys.KeyUp(step.key);
    EXPECT_EQ(Axis("Horizontal"), step.horizontal) << static_cast<int>(step.key);
    EXPECT_EQ(Axis("Vertical"), step.vertical) << static_cast<int>(step.key);
  }
}

TEST_F(RoamKeysTest, SpaceShiftAndEscapeJumpToggleTheRunAndPause) {
  keys.KeyDown(RoamKey::Jump);
  EXPECT_TRUE(In().GetButtonDown("Jump"));
  Frames(1);
  EXPECT_TRUE(In().GetButton("Jump"));
  keys.KeyUp(RoamKey::Jump);
  EXPECT_FALSE(In().GetButton("Jump"));

  ASSERT_FALSE(Handler().m_Run);
  keys.KeyDown(RoamKey::Run);
  // Two frames on purpose: a toggle repeated on each held frame would flip twice and end up false
  // again.
  Frames(2);
  keys.KeyUp(RoamKey::Run);
  EXPECT_TRUE(Handler().m_Run) << "one press, one toggle however long it is held";
  // Pressed and released before a frame runs; the next frame must still see the press.
  keys.KeyDown(RoamKey::Run);
  keys.KeyUp(RoamKey::Run);
  Frames(1);
  EXPECT_FALSE(Handler().m_Run);

  keys.KeyDown(RoamKey::Pause);
  keys.KeyUp(RoamKey::Pause);
  Frames(1);
  EXPECT_TRUE(world.FindObject("pausePanel"));
  EXPECT_EQ(world.clock().timeScale, 0);
  // Time scale is 0 here, yet the next frame must still handle this press, or the game could not
  // be resumed.
  keys.KeyDown(RoamKey::Pause);
  keys.KeyUp(RoamKey::Pause);
  Frames(1);
  EXPECT_FALSE(world.FindObject("pausePanel"));
  EXPECT_EQ(world.clock().timeScale, 1);
}

TEST_F(RoamKeysTest, ADragLooksForTheFrameThatReadsIt) {
  keys.Look({10, -4});
  EXPECT_FLOAT_EQ(Axis("Mouse X"), 10 * app::RoamKeys::kLookSensitivity);
  EXPECT_FLOAT_EQ(Axis("Mouse Y"), 4 * app::RoamKeys::kLookSensitivity) << "dragging up looks up";
  Frames(1);
  // Comes after the frame so that the game reads the look first; without this reset the old
  // movement would still be on the axes in the next frame.
  keys.EndFrame();
  EXPECT_EQ(Axis("Mouse X"), 0);
  EXPECT_EQ(Axis("Mouse Y"), 0);
  // With nothing written since, the end of a frame leaves what others wrote.
  In().SetAxis("Mouse X", 0.5f);
  keys.EndFrame();
  EXPECT_EQ(Axis("Mouse X"), 0.5f);
}

// A drag looks only when it began where no control took the press, as the window's mouse does.
TEST_F(RoamKeysTest, AMouseDragOverNoControlLooksAndOneFromAControlDoesNot) {
  keys.PointerDown({600, 300}, false);
  keys.PointerMove({620, 290});
  EXPECT_FLOAT_EQ(Axis("Mouse X"), 20 * app::RoamKeys::kLookSensitivity);
  EXPECT_FLOAT_EQ(Axis("Mouse Y"), 10 * app::RoamKeys::kLookSensitivity);
  // From x 620 to 625 gives 5: the axis holds the latest step, not the 25 travelled since the
  // press.
  keys.PointerMove({625, 290});
  EXPECT_FLOAT_EQ(Axis("Mouse X"), 5 * app::RoamKeys::kLookSensitivity) << "from the last move";
  // Clears the 5 left by the last move, so the zero below proves that a move after the release
  // writes nothing.
  keys.EndFrame();
  keys.PointerUp();
  keys.PointerMove({700, 290});
  EXPECT_EQ(Axis("Mouse X"), 0) << "the drag ended";
  keys.PointerDown({1100, 650}, true);
  keys.PointerMove({1000, 600});
  EXPECT_EQ(Axis("Mouse X"), 0);
  EXPECT_EQ(Axis("Mouse Y"), 0);
}

TEST_F(RoamKeysTest, ETapsTheActionButtonOnlyWhileItShows) {
  engine::Button& action = *furlong::freeroam::UIManager::Instance()->ActionButton;
  int presses = 0;
  action.onClick.AddListener([&] { ++presses; });
  // Interact goes down even while the action button is hidden; only the button's click depends on
  // it being active.
  keys.KeyDown(RoamKey::Action);
  EXPECT_TRUE(In().GetButtonDown("Interact"));
  Frames(1);
  keys.KeyUp(RoamKey::Action);
  EXPECT_EQ(presses, 0) << "hidden until something can be done";
  action.gameObject().SetActive(true);
  keys.KeyDown(RoamKey::Action);
  Frames(1);
  keys.KeyUp(RoamKey::Action);
  Frames(1);
  EXPECT_EQ(presses, 1) << "one press however long it is held";
}

TEST_F(RoamKeysTest, ReturnHoldsTheButtonThatContinuesADialogue) {
  keys.KeyDown(RoamKey::Continue);
  EXPECT_TRUE(In().GetButtonDown("Submit"));
  Frames(1);
  keys.KeyUp(RoamKey::Continue);
  EXPECT_FALSE(In().GetButton("Submit"));
}

// The on-screen buttons hold the same input buttons as their keys.
TEST_F(RoamKeysTest, TheOnScreenJumpAndRunButtonsHoldTheirInputButtons) {
  for (const auto& [name, input] :
       {std::pair{"jumpButton", "Jump"}, std::pair{"runButton", "Run"}}) {
    ASSERT_EQ(pointer.Press(ButtonNamed(name)), engine::ClickOutcome::Clicked) << name;
    EXPECT_TRUE(In().GetButtonDown(input)) << name;
    EXPECT_TRUE(In().GetButton(input)) << name;
    pointer.Release();
    EXPECT_FALSE(In().GetButton(input)) << name;
    // The run button is already released by now, so the toggle checked after the loop relies on
    // this frame picking up the press.
    Frames(1);
  }
  EXPECT_TRUE(Handler().m_Run);
}

class RoamKeysOutsideFreeRoam : public testing_support::SceneFixture {};

TEST_F(RoamKeysOutsideFreeRoam, TheKeysReachNothing) {
  world.RegisterScene("Elsewhere", [](engine::Scene&) {});
  world.LoadScene("Elsewhere");
  app::RoamKeys keys(world);
  keys.KeyDown(RoamKey::Forward);
  keys.KeyDown(RoamKey::Jump);
  keys.Look({10, 10});
  EXPECT_EQ(world.input().GetAxisRaw("Vertical"), 0);
  EXPECT_FALSE(world.input().GetButton("Jump"));
  EXPECT_EQ(world.input().GetAxisRaw("Mouse X"), 0);
}

}  // namespace
