#pragma once

#include "app/canvas_view.h"
#include "app/horse_figure.h"

struct ImDrawList;

namespace app {

// Draws a horse figure in side view: legs, body, neck and head in the body colours, mane and
// tail in the tail colours, with a shadow on the ground.
void PaintHorse(ImDrawList& draw, const HorseFigure& figure, const CanvasView& view);

}  // namespace app
