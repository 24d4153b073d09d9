#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Nothing when SDL finds a display for the window; otherwise why not. SDL falls back to its
// offscreen driver when no display answers, which shows nothing, so that counts as none unless
// SDL_VIDEODRIVER asked for it. What the display libraries print goes to the log file.
std::optional<std::string> FindDisplay(const std::filesystem::path& dataFolder);

}  // namespace app
