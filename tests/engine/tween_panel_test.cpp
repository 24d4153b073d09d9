/*
 * Follows a panel as it opens and closes, reading its position, opacity and input flags along the
 * way. Play starts an animation by name, game time advances it and Complete jumps to its end. The
 * name in `playing` is empty whenever nothing runs.
 */
#include "engine/tween_panel.h"

#include <gtest/gtest.h>

#include "engine/ui.h"
#include "tests/engine/world_fixture.h"

namespace {

using engine::TweenPanel;

// A 0.5 s panel that sits at (0, -20) open and slides down 100 closed.
class TweenPanelTest : public WorldTest {
 protected:
  TweenPanelTest() {
    engine::GameObject& object = world.CreateObject("box");
    // Hidden while it is set up, so the panel wakes with its settings.
    object.SetActive(false);
    rect = &object.AddComponent<engine::UiRect>();
    rect->layout.position = {0, -20};
    group = &object.AddComponent<engine::Group>();
    panel = &object.AddComponent<TweenPanel>();
    panel->duration = 0.5f;
    panel->closedOffset = {0, 100};
    object.SetActive(true);
  }
  engine::UiRect* rect = nullptr;
  engine::Group* group = nullptr;
  TweenPanel* panel = nullptr;
};

TEST_F(TweenPanelTest, StartsClosedAndLetsThePointerThrough) {
  EXPECT_EQ(panel->openness(), 0);
  // The open position plus the closed offset: -20 + 100.
  EXPECT_EQ(rect->layout.position.y, 80);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(TweenPanelTest, OpensAndClosesOverItsDurationOnGameTime) {
  panel->Play("IsOpen");
  Seconds(0.25);
  EXPECT_NEAR(panel->openness(), 0.5f, 0.04f);
  // Half open is half the offset away: -20 + 50 = 30. The slack of 4 is the 0.04 allowed on
  // openness times the 100 travelled.
  EXPECT_NEAR(rect->layout.position.y, 30, 4);
  // The group takes no input until the panel is fully open.
  EXPECT_FALSE(group->interactable);
  Seconds(0.3);
  EXPECT_EQ(panel->openness(), 1);
  EXPECT_EQ(panel->playing(), "");
  EXPECT_EQ(rect->layout.position.y, -20);
  EXPECT_TRUE(group->interactable);
  world.clock().timeScale = 0;
  panel->Play("IsClose");
  Seconds(1);
  EXPECT_EQ(panel->openness(), 1);
  world.clock().timeScale = 1;
  Seconds(0.6);
  EXPECT_EQ(panel->openness(), 0);
}

TEST_F(TweenPanelTest, CompleteFinishesTheRunningAnimationAndAnUnknownOneIsRefused) {
  panel->Play("IsOpen");
  Frames(1);
  panel->Complete();
  EXPECT_EQ(panel->openness(), 1);
  EXPECT_EQ(panel->playing(), "");
  // With nothing running, Complete leaves the panel as it is.
  panel->Complete();
  EXPECT_EQ(panel->openness(), 1);
  panel->Play("Wobble");
  EXPECT_EQ(panel->playing(), "");
  EXPECT_TRUE(log.ContainsFragment("no animation named 'Wobble'"));
}

}  // namespace
