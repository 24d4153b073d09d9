// Fails when a PNG is missing, blank or nearly one colour; screenshot tests run it on what the
// window drew.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "engine/files.h"
#include "engine/image.h"

namespace {

// A drawn scene has panels, text and a horse; a blank or failed frame has one or two colours.
constexpr size_t kLeastColours = 16;
constexpr double kLargestShareOfOneColour = 0.9;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: png_check FILE.png\n");
    return 2;
  }
  const auto bytes = engine::ReadFileBytes(argv[1]);
  if (!bytes) {
    std::fprintf(stderr, "%s: cannot read it\n", argv[1]);
    return 1;
  }
  const engine::DecodedImage decoded = engine::DecodePng(*bytes);
  if (!decoded.ok() || decoded.image.pixels.empty()) {
    std::fprintf(stderr, "%s: cannot decode it: %s\n", argv[1], decoded.error.c_str());
    return 1;
  }
  const auto& pixels = decoded.image.pixels;
  std::unordered_map<uint32_t, size_t> counts;
  for (size_t i = 0; i + 4 <= pixels.size(); i += 4) {
    uint32_t colour = 0;
    std::memcpy(&colour, &pixels[i], sizeof colour);
    ++counts[colour];
  }
  size_t mostCommon = 0;
  for (const auto& [colour, count] : counts) mostCommon = std::max(mostCommon, count);
  const double share = static_cast<double>(mostCommon) / static_cast<double>(pixels.size() / 4);
  std::printf("%s: %dx%d, %zu colours, the most common covers %.1f%%\n", argv[1],
              decoded.image.width, decoded.image.height, counts.size(), share * 100);
  if (counts.size() < kLeastColours || share > kLargestShareOfOneColour) {
    std::fprintf(stderr, "%s looks blank: too few colours\n", argv[1]);
    return 1;
  }
  return 0;
}
