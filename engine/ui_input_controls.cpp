#include "engine/ui_input_controls.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/world.h"

namespace engine {

void TouchStick::Drag(Rect area, Vec2 point) {
  const float full = std::max(std::min(area.width, area.height) * 0.5f * reach, 1e-3f);
  const Vec2 centre = area.Center();
  Vec2 tilt{(point.x - centre.x) / full, (centre.y - point.y) / full};
  // A stick tilts as far one way as any other: the offset is clamped to the circle.
  const float length = std::sqrt(tilt.x * tilt.x + tilt.y * tilt.y);
  if (length > 1) tilt = {tilt.x / length, tilt.y / length};
  world().input().SetAxis(horizontalAxis, tilt.x);
  world().input().SetAxis(verticalAxis, tilt.y);
}

void TouchStick::Release() {
  world().input().SetAxis(horizontalAxis, 0);
  world().input().SetAxis(verticalAxis, 0);
}

void TouchLookPad::Drag(Vec2 point) {
  world().input().SetAxis(xAxis, (point.x - _last.x) * sensitivity);
  world().input().SetAxis(yAxis, (_last.y - point.y) * sensitivity);
  _last = point;
  _wrote = true;
}

void TouchLookPad::Release() {
  world().input().SetAxis(xAxis, 0);
  world().input().SetAxis(yAxis, 0);
}

// Only its own writes: the window and scripts feed the same axes.
void TouchLookPad::LateUpdate() {
  if (!_wrote) return;
  _wrote = false;
  Release();
}

}  // namespace engine
