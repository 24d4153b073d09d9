#include "app/canvas_view.h"

#include <algorithm>

namespace app {
namespace {
// A minimised window still gets a usable view.
constexpr float kSmallestScale = 0.01f;
}  // namespace

CanvasView CanvasView::ForWindow(engine::Vec2 windowSize, float topBand) {
  const float fit =
      std::min(windowSize.x / engine::kCanvasSize.x, windowSize.y / engine::kCanvasSize.y);
  const float scale = std::max(fit, kSmallestScale);
  const engine::Vec2 size{std::max(windowSize.x / scale, engine::kCanvasSize.x),
                          std::max(windowSize.y / scale, engine::kCanvasSize.y)};
  // The grown canvas keeps the shape, so one factor shrinks the view.
  const engine::Vec2 grown = engine::FitCanvas(size, topBand);
  return CanvasView{scale * size.y / grown.y, grown};
}

}  // namespace app
