/*
 * Draws come from a queue of scripted values while it lasts and from the generator after that.
 * Integers and floats queue separately, and an empty range uses up neither a scripted value nor a
 * generator draw.
 */
#include "engine/random.h"

#include <algorithm>

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  if (!_scriptedInts.empty()) {
    const int value = _scriptedInts.front();
    _scriptedInts.pop_front();
    // The upper bound is exclusive, so a scripted 7 for the range 0 to 5 gives 4.
    return std::clamp(value, minInclusive, maxExclusive - 1);
  }
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_generator);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  if (!_scriptedFloats.empty()) {
    const float value = _scriptedFloats.front();
    _scriptedFloats.pop_front();
    return std::clamp(value, minInclusive, maxInclusive);
  }
  const float unit = std::uniform_real_distribution<float>(0.0f, 1.0f)(_generator);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace engine
