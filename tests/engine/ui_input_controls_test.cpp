/*
 * Checks that touches on a stick and a look pad come out as raw input axes. Each test puts a
 * control on a square of known size, sends pointer events, and reads the world's axes straight
 * after. The canvas is fixed at 1000 by 1000 first, so the expected tilt or look can be worked out
 * from the points in the test.
 */
#include "engine/ui_input_controls.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/ui.h"
#include "engine/ui_input.h"
#include "tests/engine/world_fixture.h"

namespace {

using engine::Vec2;

class UiInputControlsTest : public WorldTest {
 protected:
  void SetUp() override { pointer.SetCanvasSize({1000, 1000}); }
  // A raycast-target square of `side` with its top-left corner at `corner`.
  engine::GameObject& Square(const char* name, Vec2 corner, float side) {
    engine::GameObject& object = world.CreateObject(name);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.layout.anchorMin = rect.layout.anchorMax = {0, 0};
    rect.layout.pivot = {0, 0};
    rect.layout.position = corner;
    rect.layout.size = {side, side};
    object.AddComponent<engine::Image>().raycastTarget = true;
    return object;
  }
  float Axis(const char* name) { return world.input().GetAxisRaw(name); }
};

TEST_F(UiInputControlsTest, TheStickTiltsByTheDragFromItsCentreAndCentresWhenLetGo) {
  Square("stick", {0, 800}, 200).AddComponent<engine::TouchStick>();
  struct Row {
    Vec2 point;
    float horizontal, vertical;
  };
  // The centre is (100, 900) and the reach 100, half the side, so (150, 900) tilts by 50 / 100 =
  // 0.5. y grows down the canvas, hence the flipped vertical sign. (400, 900) is cut to 1, and the
  // corner, 141 away, is scaled back to length 1: 0.7071 on each axis.
  const Row rows[] = {{{100, 900}, 0, 0},   {{150, 900}, 0.5f, 0}, {{100, 850}, 0, 0.5f},
                      {{100, 1000}, 0, -1}, {{400, 900}, 1, 0},    {{0, 800}, -0.7071f, 0.7071f}};
  pointer.Down({100, 900});
  for (const Row& row : rows) {
    pointer.Move(row.point);
    EXPECT_NEAR(Axis("Horizontal"), row.horizontal, 1e-3f) << row.point.x << ", " << row.point.y;
    EXPECT_NEAR(Axis("Vertical"), row.vertical, 1e-3f) << row.point.x << ", " << row.point.y;
  }
  pointer.Up({0, 800});
  EXPECT_EQ(Axis("Horizontal"), 0);
  EXPECT_EQ(Axis("Vertical"), 0);
  pointer.Move({150, 900});
  EXPECT_EQ(Axis("Horizontal"), 0) << "moving without a press does nothing";
}

TEST_F(UiInputControlsTest, TheLookPadGivesEachMoveForOneFrame) {
  auto& pad = Square("pad", {500, 0}, 400).AddComponent<engine::TouchLookPad>();
  pad.sensitivity = 0.01f;
  pointer.Down({600, 200});
  pointer.Move({640, 180});
  // 40 units right at 0.01 give 0.4, and 20 units up give 0.2.
  EXPECT_NEAR(Axis("Mouse X"), 0.4f, 1e-5f);
  EXPECT_NEAR(Axis("Mouse Y"), 0.2f, 1e-5f) << "up the screen looks up";
  Frames(1);
  EXPECT_EQ(Axis("Mouse X"), 0) << "a finger held still gives no look";
  pointer.Move({620, 180});
  EXPECT_NEAR(Axis("Mouse X"), -0.2f, 1e-5f);
  pointer.Up({620, 180});
  EXPECT_EQ(Axis("Mouse X"), 0);
}

TEST_F(UiInputControlsTest, ADownOutsideBothMovesNothing) {
  Square("stick", {0, 800}, 200).AddComponent<engine::TouchStick>();
  Square("pad", {500, 0}, 400).AddComponent<engine::TouchLookPad>();
  // Both points lie left of the pad and above the stick.
  pointer.Down({300, 300});
  pointer.Move({350, 350});
  EXPECT_EQ(Axis("Horizontal"), 0);
  EXPECT_EQ(Axis("Mouse X"), 0);
}

}  // namespace
