/*
 * Checks how PlanUi reduces a list of UI layers, given from back to front, to a plan for drawing.
 * A backdrop that fills the canvas turns into a clear colour, and layers that need no drawing of
 * their own are marked hidden. The hidden and opaque flags are compared by index, in the order of
 * the input layers.
 */
#include "app/ui_layers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using app::UiLayer;

constexpr engine::Vec2 kCanvas{1280, 720};
constexpr engine::Rect kWhole{0, 0, 1280, 720};
constexpr engine::Color kGreen{0.2f, 0.6f, 0.3f, 1};

UiLayer Fill(engine::Rect rect, engine::Color colour) {
  return {rect, colour, true, true};
}

TEST(UiPlan, AWholeCanvasBackdropBecomesTheClearColourAndHidesWhatIsUnderIt) {
  const std::vector<UiLayer> layers{Fill({100, 100, 200, 200}, kGreen), Fill(kWhole, kGreen),
                                    Fill({10, 10, 50, 50}, {1, 1, 1, 1})};
  const app::UiPlan plan = app::PlanUi(layers, kCanvas);
  ASSERT_TRUE(plan.backdrop.has_value());
  EXPECT_EQ(*plan.backdrop, kGreen);
  EXPECT_EQ(plan.hidden, (std::vector<bool>{true, true, false}));
}

TEST(UiPlan, ADimmingLayerOverTheBackdropTintsTheClearColour) {
  const std::vector<UiLayer> layers{Fill(kWhole, {1, 1, 1, 1}), Fill(kWhole, {0, 0, 0, 0.5f}),
                                    Fill({10, 10, 50, 50}, kGreen)};
  const app::UiPlan plan = app::PlanUi(layers, kCanvas);
  ASSERT_TRUE(plan.backdrop.has_value());
  // Black at alpha 0.5 over white leaves 0 * 0.5 + 1 * 0.5 = 0.5 in each colour channel, and the
  // clear colour stays opaque.
  EXPECT_EQ(*plan.backdrop, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(plan.hidden, (std::vector<bool>{true, true, false}));
}

TEST(UiPlan, WhatALaterOpaquePanelCoversIsLeftOutAndTheRestStays) {
  UiLayer captioned = Fill({0, 0, 1280, 720}, kGreen);
  captioned.fillOnly = false;  // a panel with a title is no backdrop
  const std::vector<UiLayer> layers{
      captioned,
      Fill({100, 100, 100, 100}, {1, 0, 0, 1}),  // covered by the next one
      Fill({50, 50, 300, 300}, kGreen),
      Fill({600, 100, 100, 100}, {0, 0, 0, 0.4f}),      // a translucent panel covers nothing
      {{620, 120, 40, 40}, {1, 1, 1, 1}, false, true},  // a rounded face covers nothing either
  };
  const app::UiPlan plan = app::PlanUi(layers, kCanvas);
  EXPECT_FALSE(plan.backdrop.has_value());
  // Layer 1 spans 100 to 200 both ways, inside the 50 to 350 of layer 2.
  EXPECT_EQ(plan.hidden, (std::vector<bool>{false, true, false, false, false}));
  // Being hidden does not change opacity: layer 1 is both.
  EXPECT_EQ(plan.opaque, (std::vector<bool>{true, true, true, false, false}));
}

}  // namespace
