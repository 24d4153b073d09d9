#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The one uniform source. Tests queue scripted draws, which are consumed before the generator.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : _generator(seed) {}

  void Seed(uint64_t seed) { _generator.seed(seed); }

  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  // Integer draw from 0 up to 2.
  bool CoinToss() { return Range(0, 2) == 1; }

  // Queues the results of the next integer draws, in order. A scripted value outside the
  // requested range is clamped into it.
  void ScriptInts(std::initializer_list<int> values) {
    _scriptedInts.insert(_scriptedInts.end(), values);
  }
  // Queues the results of the next float draws, in order.
  void ScriptFloats(std::initializer_list<float> values) {
    _scriptedFloats.insert(_scriptedFloats.end(), values);
  }
  size_t ScriptedLeft() const { return _scriptedInts.size() + _scriptedFloats.size(); }

 private:
  std::mt19937_64 _generator;
  std::deque<int> _scriptedInts;
  std::deque<float> _scriptedFloats;
};

}  // namespace engine
