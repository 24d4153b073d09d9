/*
 * Turns plain numbers into RectLayout values: two anchors, the pivot, the position and the size.
 * Where both anchors are equal the object keeps a fixed size; where they differ it stretches with
 * its parent.
 */
#include "scenes/ui_kit_layout.h"

namespace scenes::ui {

engine::RectLayout TopLeft(float x, float y, float width, float height) {
  return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {width, height}};
}

engine::RectLayout Centered(float x, float y, float width, float height) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

engine::RectLayout Pinned(float anchorX, float anchorY, float x, float y, float width,
                          float height) {
  return {{anchorX, anchorY}, {anchorX, anchorY}, {anchorX, anchorY}, {x, y}, {width, height}};
}

engine::RectLayout Fill() {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

engine::RectLayout AnchoredAt(float anchorX, float anchorY, float x, float y, float width,
                              float height) {
  return {{anchorX, anchorY}, {anchorX, anchorY}, {0.5f, 0.5f}, {x, y}, {width, height}};
}

// Fraction(0.25, 0, 0.5, 1) on a 1280-wide parent spans x 320 to 640 at full height.
engine::RectLayout Fraction(float left, float top, float right, float bottom) {
  return {{left, top}, {right, bottom}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

}  // namespace scenes::ui
