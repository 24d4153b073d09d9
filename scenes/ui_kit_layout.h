#pragma once

#include "engine/ui.h"

// Where UI objects sit on their parent, in units of the 1280x720 canvas.
namespace scenes::ui {

// Layout from the top-left corner of the parent.
engine::RectLayout TopLeft(float x, float y, float width, float height);
// Layout centred on the parent's centre, offset by (x, y).
engine::RectLayout Centered(float x, float y, float width, float height);
// Layout whose pivot sits on its anchor, a corner or an edge's middle of the parent (0..1 each
// way), so the object keeps to that corner or edge.
engine::RectLayout Pinned(float anchorX, float anchorY, float x, float y, float width,
                          float height);
// Layout that fills the parent.
engine::RectLayout Fill();
// Layout anchored at a fractional point of the parent (0..1 each way), pivot at its centre.
engine::RectLayout AnchoredAt(float anchorX, float anchorY, float x, float y, float width,
                              float height);
// Layout spanning fractions of the parent (0..1 each way), as a grid cell does.
engine::RectLayout Fraction(float left, float top, float right, float bottom);

}  // namespace scenes::ui
