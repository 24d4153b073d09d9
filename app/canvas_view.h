#pragma once

#include "engine/math.h"
#include "engine/ui.h"

namespace app {

// How the reference canvas sits in a window: scaled to fit, then widened or heightened to the
// window's shape, so that objects anchored to an edge stay at that edge.
struct CanvasView {
  float scale = 1;
  engine::Vec2 canvasSize = engine::kCanvasSize;

  // With a top band the canvas grows to keep its scenes their size below the band (FitCanvas),
  // and the view shrinks to match.
  static CanvasView ForWindow(engine::Vec2 windowSize, float topBand = 0);
  engine::Vec2 ToWindow(engine::Vec2 canvasPoint) const { return canvasPoint * scale; }
  engine::Vec2 ToCanvas(engine::Vec2 windowPoint) const { return windowPoint * (1 / scale); }
};

}  // namespace app
