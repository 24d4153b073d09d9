/*
 * Reads the back buffer into memory, turns it upright, makes it opaque and writes it as a PNG,
 * giving up at the first step that fails with the reason as text.
 */
#include "app/window/frame_capture.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/files.h"
#include "engine/image.h"

namespace app {

std::optional<std::string> CaptureFrame(int width, int height, const std::filesystem::path& file) {
  // Past this check height is at least 1, so height - 1 below cannot wrap round.
  if (width <= 0 || height <= 0) return "no picture to read";
  engine::ImageData image{width, height, {}};
  // Four bytes a pixel: 800 by 600 gives rows of 3200 bytes, 1920000 in all.
  const size_t row = static_cast<size_t>(width) * 4;
  image.pixels.resize(row * static_cast<size_t>(height));
  glReadBuffer(GL_BACK);
  // Rows follow each other without padding, as the row arithmetic expects.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  if (const GLenum error = glGetError(); error != GL_NO_ERROR)
    return "OpenGL error " + std::to_string(error) + " reading the frame";
  // OpenGL's rows run bottom up; a picture's top down.
  for (size_t top = 0, bottom = static_cast<size_t>(height) - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                     image.pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                     image.pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
  // The window is opaque whatever the back buffer's alpha says.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  const std::string bytes = engine::EncodePng(image);
  if (bytes.empty()) return "no picture to encode";
  if (!engine::WriteFileAtomic(file, bytes)) return "a file that cannot be written";
  return std::nullopt;
}

}  // namespace app
