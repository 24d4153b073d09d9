#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "app/script.h"
#include "engine/world.h"

namespace app {

// Runs the world without a window at 1/60 s a frame, as fast as the CPU allows, until the
// script ends, the frame limit is reached or the game quits. Returns the exit code.
int RunHeadless(engine::World& world, std::optional<std::vector<ScriptCommand>> script,
                std::optional<int64_t> frameLimit, std::ostream& err);

}  // namespace app
