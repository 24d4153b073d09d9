#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Renderer;

namespace app {

// Writes what the renderer has drawn so far (before it is presented) to a PNG file. Returns
// why it could not, or nothing.
std::optional<std::string> CaptureFrame(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace app
