#include "scenes/side_view.h"

namespace scenes {
namespace {
// A model faces +Z; a quarter turn faces it across the picture, the rest towards the camera.
constexpr float kTurn = 115 * engine::kDegToRad;
}  // namespace

engine::Quat SideViewFacing(bool facingLeft, float sightRadians) {
  return engine::Quat::AxisAngle({0, 1, 0}, (facingLeft ? -kTurn : kTurn) + sightRadians);
}

}  // namespace scenes
