// Fails when a PNG is missing, blank or nearly one colour; screenshot tests run it on what the
// window drew.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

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
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, argv[1])) {
    std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], image.message);
    return 1;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
  if (pixels.empty() || !png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    std::fprintf(stderr, "%s: cannot decode: %s\n", argv[1], image.message);
    png_image_free(&image);
    return 1;
  }
  std::unordered_map<uint32_t, size_t> counts;
  for (const uint32_t pixel : pixels) ++counts[pixel];
  size_t mostCommon = 0;
  for (const auto& [colour, count] : counts) mostCommon = std::max(mostCommon, count);
  const double share = static_cast<double>(mostCommon) / static_cast<double>(pixels.size());
  std::printf("%s: %ux%u, %zu colours, the most common covers %.1f%%\n", argv[1], image.width,
              image.height, counts.size(), share * 100);
  if (counts.size() < kLeastColours || share > kLargestShareOfOneColour) {
    std::fprintf(stderr, "%s looks blank: too few colours\n", argv[1]);
    return 1;
  }
  return 0;
}
