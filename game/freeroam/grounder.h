#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace furlong::freeroam {

class CharacterController;

// Ground following: rays down round the character ease its height toward the ground they find.
struct Grounder {
  bool HandleRotation = false;
  float PositionSpeed = 12;
  float RotationSpeed = 8;
  std::vector<engine::Vec3> GroundCheckOffset;
  bool Debuging = false;

  // Whether any ray found ground; on a hit the character's height (and, with HandleRotation,
  // its tilt) eases toward the ground's mean.
  bool Grounded(engine::GameObject& transform, float distance, float offset, uint32_t mask,
                CharacterController& controller) const;
  // The height the character eases toward: the mean of its own height and one height per ray
  // (the hit's, or its own for a miss).
  static float TargetHeight(float ownHeight, const std::vector<float>& hitHeights, size_t rays);
};

}  // namespace furlong::freeroam
