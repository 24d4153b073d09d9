#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Writes the current OpenGL frame buffer's back buffer (what was drawn, before it is
// presented), width by height pixels, to a PNG file. Returns why it could not, or nothing.
std::optional<std::string> CaptureFrame(int width, int height, const std::filesystem::path& file);

}  // namespace app
