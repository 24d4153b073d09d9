/*
 * A pair of bounds to draw a random value from or to clamp a value to.
 */
#pragma once

#include <algorithm>

#include "engine/random.h"

namespace furlong::freeroam {

struct MinMax {
  float Min = 0;
  float Max = 0;

  float RandomValue(engine::Random& random) const { return random.Range(Min, Max); }
  // std::clamp needs Min to be no greater than Max.
  float Clamp(float value) const { return std::clamp(value, Min, Max); }
};

}  // namespace furlong::freeroam
