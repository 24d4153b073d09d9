#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "app/script.h"
#include "engine/world.h"

namespace app {

// Opens the window and runs the world in it until it is closed, the game quits, the script
// ends or the frame limit is reached. A script runs at 1/60 s a frame, so a person can watch
// what a headless run would do. Returns the exit code.
int RunWindow(engine::World& world, std::optional<std::vector<ScriptCommand>> script,
              std::optional<int64_t> frameLimit, std::ostream& err);

}  // namespace app
