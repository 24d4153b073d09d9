#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture in memory: rows from top to bottom, four bytes (red, green, blue, alpha) per pixel.
struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  friend bool operator==(const ImageData&, const ImageData&) = default;
};

// Downloaded pictures are untrusted: larger ones are refused before any pixel is allocated.
inline constexpr int kMaxImageSide = 4096;

struct DecodedImage {
  ImageData image;
  // Empty when the bytes were decoded; otherwise why they were refused.
  std::string error;

  bool ok() const { return error.empty(); }
};

// Decodes PNG bytes of any colour type into RGBA8; malformed, truncated or oversized pictures
// give an error text.
DecodedImage DecodePng(std::string_view bytes);
// Encodes an RGBA8 picture as PNG bytes; empty when its size and pixel count disagree.
std::string EncodePng(const ImageData& image);

}  // namespace engine
