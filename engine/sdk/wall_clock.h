#pragma once

#include <chrono>
#include <functional>

namespace engine::sdk {

// Calendar time, for what must outlast a run: a reminder due in three hours. The game's own
// timing never reads it. The app uses the system clock; tests pass one they move by hand.
using WallClock = std::function<std::chrono::sys_seconds()>;

WallClock SystemWallClock();

}  // namespace engine::sdk
