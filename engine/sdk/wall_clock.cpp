/*
 * Supplies a clock that reads the system time at each call, rounded down to whole seconds.
 */
#include "engine/sdk/wall_clock.h"

namespace engine::sdk {

WallClock SystemWallClock() {
  return [] { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); };
}

}  // namespace engine::sdk
