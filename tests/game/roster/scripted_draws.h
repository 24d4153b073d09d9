#pragma once

#include <vector>

#include "engine/random.h"

namespace furlong::roster::testing_draws {

// A coin shows heads when the draw gives 0.
inline constexpr int kHeads = 0;
inline constexpr int kTails = 1;
// Queued after a script: a step that draws too much eats it, one that draws too little leaves
// script behind it, and either shows in ScriptedLeft().
inline constexpr int kSentinel = 99;

inline void Script(engine::Random& random, const std::vector<int>& draws) {
  for (const int draw : draws) random.ScriptInts({draw});
}

// The draws followed by the sentinel.
inline void ScriptExactly(engine::Random& random, const std::vector<int>& draws) {
  Script(random, draws);
  random.ScriptInts({kSentinel});
}

inline std::vector<int> Coins(size_t count, int face) {
  return std::vector<int>(count, face);
}

inline std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

}  // namespace furlong::roster::testing_draws
