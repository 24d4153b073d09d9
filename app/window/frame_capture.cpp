#include "app/window/frame_capture.h"

#include <SDL.h>

#include "engine/files.h"
#include "engine/image.h"

namespace app {

std::optional<std::string> CaptureFrame(SDL_Renderer* renderer, const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return std::string(SDL_GetError());
  engine::ImageData image{width, height, {}};
  image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           width * 4) != 0)
    return std::string(SDL_GetError());
  // The window is opaque whatever the back buffer's alpha says.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  const std::string bytes = engine::EncodePng(image);
  if (bytes.empty()) return "no picture to encode";
  if (!engine::WriteFileAtomic(file, bytes)) return "a file that cannot be written";
  return std::nullopt;
}

}  // namespace app
