#include "app/window/frame_capture.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/png_file.h"

namespace app {

std::optional<std::string> CaptureFrame(SDL_Renderer* renderer, const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return std::string(SDL_GetError());
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) !=
      0)
    return std::string(SDL_GetError());
  // The window is opaque whatever the back buffer's alpha says.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return WritePng(file, width, height, pixels);
}

}  // namespace app
