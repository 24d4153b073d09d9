#pragma once

#include "engine/object.h"

namespace furlong::freeroam {

// Puts its object where the target is, turned as the target is.
class Align : public engine::Component {
 public:
  void AlignTransform(const engine::GameObject& target) {
    gameObject().SetWorldPose(target.WorldPosition(), target.WorldRotation());
  }
};

}  // namespace furlong::freeroam
