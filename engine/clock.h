#pragma once

#include <cstdint>

namespace engine {

// Time as the frame sees it. Only World::Frame advances it.
struct Clock {
  static constexpr double kFixedDeltaTime = 0.02;
  static constexpr double kMaximumDeltaTime = 0.25;
  static constexpr int kMaximumStepsPerFrame = 8;

  double time = 0;               // game seconds, scaled
  double realTime = 0;           // real seconds since start
  double deltaTime = 0;          // this frame's game seconds
  double unscaledDeltaTime = 0;  // this frame's real seconds
  double timeScale = 1;
  double fixedTime = 0;  // game time of the latest physics step
  double fixedAccumulator = 0;
  uint64_t frameCount = 0;
  int targetFrameRate = -1;  // -1: as fast as the platform allows
  bool screenNeverSleeps = false;
};

}  // namespace engine
