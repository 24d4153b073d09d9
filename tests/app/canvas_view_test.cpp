/*
 * Checks how a window is mapped onto the game's 1280 by 720 reference canvas. The scale is the
 * smaller of the two window-to-reference ratios, and the canvas is the window divided by it, so
 * the spare direction gets wider or taller instead of being cut.
 */
#include <gtest/gtest.h>

#include "app/canvas_view.h"

namespace {

using app::CanvasView;
using engine::Vec2;

struct ViewCase {
  const char* name;
  Vec2 window;
  float scale;
  Vec2 canvas;
};

// GoogleTest finds this overload by the namespace of ViewCase and prints the case's name in place
// of its raw bytes.
void PrintTo(const ViewCase& c, std::ostream* out) {
  *out << c.name;
}

class CanvasViews : public testing::TestWithParam<ViewCase> {};

TEST_P(CanvasViews, FitTheReferenceCanvasAndWidenToTheWindowShape) {
  const ViewCase& c = GetParam();
  const CanvasView view = CanvasView::ForWindow(c.window);
  EXPECT_FLOAT_EQ(view.scale, c.scale);
  EXPECT_FLOAT_EQ(view.canvasSize.x, c.canvas.x);
  EXPECT_FLOAT_EQ(view.canvasSize.y, c.canvas.y);
}

// The square window has ratios 1000/1280 and 1000/720; the smaller one wins and gives a canvas of
// 1280 by 1280. A minimised window keeps a scale of 0.01, so nothing divides by zero, and the
// canvas stays at the reference size. GoogleTest needs the names unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasViews,
    testing::Values(ViewCase{"reference", {1280, 720}, 1, {1280, 720}},
                    ViewCase{"double", {2560, 1440}, 2, {1280, 720}},
                    ViewCase{"half", {640, 360}, 0.5f, {1280, 720}},
                    ViewCase{"square", {1000, 1000}, 1000.0f / 1280, {1280, 1280}},
                    ViewCase{"wide", {2000, 720}, 1, {2000, 720}},
                    ViewCase{"minimised", {0, 0}, 0.01f, {1280, 720}}),
    [](const testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

TEST(CanvasView, ATopBandGrowsTheCanvasInShapeAndShrinksTheView) {
  const struct {
    Vec2 window;
    float scale;
    Vec2 canvas;
  } cases[] = {
      {{1280, 720}, 720.0f / 810, {1440, 810}},
      {{1000, 1000}, 1000.0f / 1370, {1370, 1370}},
  };
  for (const auto& c : cases) {
    const CanvasView view = CanvasView::ForWindow(c.window, 90);
    EXPECT_FLOAT_EQ(view.scale, c.scale);
    EXPECT_FLOAT_EQ(view.canvasSize.x, c.canvas.x);
    EXPECT_FLOAT_EQ(view.canvasSize.y, c.canvas.y);
  }
}

TEST(CanvasView, WindowAndCanvasPointsMapBothWays) {
  // The scale is 1.5 here, so 640 maps to 960 and 360 to 540.
  const CanvasView view = CanvasView::ForWindow({1920, 1080});
  const Vec2 window = view.ToWindow({640, 360});
  EXPECT_FLOAT_EQ(window.x, 960);
  EXPECT_FLOAT_EQ(window.y, 540);
  const Vec2 canvas = view.ToCanvas(window);
  EXPECT_FLOAT_EQ(canvas.x, 640);
  EXPECT_FLOAT_EQ(canvas.y, 360);
}

}  // namespace
