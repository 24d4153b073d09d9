/*
 * Tries the small helpers that scene code uses on references to UI parts, and the slider's fill
 * calculation. The helpers accept a reference that is empty or whose target has been destroyed and
 * then do nothing, so callers need no check of their own.
 */
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "tests/engine/world_fixture.h"

namespace {

using UiHelpersTest = WorldTest;

TEST_F(UiHelpersTest, SetShownTogglesAnObjectOrTheObjectOfAComponent) {
  auto& panel = world.CreateObject("panel");
  auto& button = world.CreateObject("button").AddComponent<engine::Button>();
  engine::SetShown(engine::Ref<engine::GameObject>(panel), false);
  // Given a component, the helper switches the whole object that carries it.
  engine::SetShown(engine::Ref<engine::Button>(button), false);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(button.gameObject().activeSelf());
  engine::SetShown(engine::Ref<engine::GameObject>(panel), true);
  engine::SetShown(engine::Ref<engine::Button>(button), true);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_TRUE(button.gameObject().activeSelf());
}

TEST_F(UiHelpersTest, SetTextWritesTheLabel) {
  auto& label = world.CreateObject("label").AddComponent<engine::Label>();
  engine::SetText(engine::Ref<engine::Label>(label), "Level : 3");
  EXPECT_EQ(label.text, "Level : 3");
}

TEST_F(UiHelpersTest, BindLeavesTheOneHandler) {
  auto& button = world.CreateObject("button").AddComponent<engine::Button>();
  int old = 0, bound = 0;
  button.onClick.AddListener([&] { ++old; });
  // Bind clears the listeners added earlier, so one click runs one handler.
  engine::Bind(engine::Ref<engine::Button>(button), [&] { ++bound; });
  button.onClick.Invoke();
  EXPECT_EQ(old, 0);
  EXPECT_EQ(bound, 1);
}

// A reference the scene left empty, and one whose target was destroyed, are both skipped.
TEST_F(UiHelpersTest, EmptyAndDestroyedReferencesAreSkipped) {
  auto& label = world.CreateObject("label").AddComponent<engine::Label>();
  auto& button = world.CreateObject("button").AddComponent<engine::Button>();
  auto& panel = world.CreateObject("panel");
  const engine::Ref<engine::Label> goneLabel(label);
  const engine::Ref<engine::Button> goneButton(button);
  const engine::Ref<engine::GameObject> gonePanel(panel);
  world.Destroy(label.gameObject());
  world.Destroy(button.gameObject());
  world.Destroy(panel);
  // The references turn empty as soon as Destroy returns; no frame is run in between.
  ASSERT_FALSE(goneLabel);
  ASSERT_FALSE(goneButton);
  ASSERT_FALSE(gonePanel);
  // Each loop passes a reference that lost its target and one that never had one. There is nothing
  // to compare afterwards: the calls simply have to return.
  for (const auto& target : {goneButton, engine::Ref<engine::Button>()}) {
    engine::SetShown(target, false);
    engine::Bind(target, [] {});
  }
  for (const auto& target : {gonePanel, engine::Ref<engine::GameObject>()})
    engine::SetShown(target, true);
  for (const auto& target : {goneLabel, engine::Ref<engine::Label>()})
    engine::SetText(target, "ignored");
}

// A root scale spreads the low values: one point more at 3 of 50 moves the fill by a
// fortieth of the track instead of a fiftieth.
TEST_F(UiHelpersTest, ASlidersFillCoversTheValuesShareRaisedToItsExponent) {
  auto& slider = world.CreateObject("bar").AddComponent<engine::Slider>();
  slider.Initialize(0, 50, 3);
  // The value's share of the range: (3 - 0) / (50 - 0) = 0.06.
  EXPECT_FLOAT_EQ(slider.FillShare(), 0.06f);
  slider.fillExponent = 0.5f;
  // An exponent of 0.5 is a square root: the root of 0.06 is about 0.245. At 4 the share is 0.08
  // and its root about 0.283, a step of 0.038 where the plain share moves 0.02.
  EXPECT_NEAR(slider.FillShare(), 0.245f, 1e-3);
  slider.SetValue(4);
  EXPECT_NEAR(slider.FillShare(), 0.283f, 1e-3);
  // Minimum and maximum are equal, so there is no range to divide by; the fill is then 0.
  slider.Initialize(2, 2, 2);
  EXPECT_FLOAT_EQ(slider.FillShare(), 0);
}

}  // namespace
