// Draws the game's icon, a gold horseshoe on a turf-green tile, as PNG files in the hicolor
// layout: FOLDER/NxN/apps/furlong.png for each size given.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/files.h"
#include "engine/image.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr int kSamplesPerSide = 4;
constexpr float kPi = 3.14159265f;

// The tile, in a unit square with y going down.
constexpr float kTileMargin = 0.06f;
constexpr float kTileCorner = 0.2f;
constexpr Color kTurfTop{0.33f, 0.67f, 0.37f, 1};
constexpr Color kTurfBottom{0.17f, 0.44f, 0.24f, 1};
constexpr Color kTileEdge{0.1f, 0.3f, 0.16f, 1};
constexpr float kTileEdgeWidth = 0.025f;

// The horseshoe: an arc with rounded heels, open towards the bottom.
constexpr Vec2 kShoeCentre{0.5f, 0.47f};
constexpr float kShoeRadius = 0.25f;
constexpr float kShoeHalfWidth = 0.085f;
constexpr float kShoeGap = 38 * kPi / 180;  // half the opening, from straight down
constexpr Color kGoldDark{0.72f, 0.52f, 0.16f, 1};
constexpr Color kGoldLight{1.0f, 0.86f, 0.42f, 1};
constexpr Vec2 kShadowOffset{0.012f, 0.022f};
constexpr Color kShadow{0, 0, 0, 0.35f};

// Nail holes, only where a size has the pixels for them.
constexpr int kSmallestWithNails = 48;
constexpr int kNailsPerSide = 3;
constexpr float kNailRadius = 0.022f;
constexpr float kFirstNail = 62 * kPi / 180;
constexpr float kNailSpacing = 34 * kPi / 180;
constexpr Color kNail{0.36f, 0.24f, 0.07f, 1};

float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Paints colour over what is there, both with straight alpha.
Color Over(Color below, Color above) {
  const float alpha = above.a + below.a * (1 - above.a);
  if (alpha <= 0) return {0, 0, 0, 0};
  const auto channel = [&](float top, float bottom) {
    return (top * above.a + bottom * below.a * (1 - above.a)) / alpha;
  };
  return {channel(above.r, below.r), channel(above.g, below.g), channel(above.b, below.b), alpha};
}

// Signed distance to a rounded square filling the unit square less the margin.
float TileDistance(Vec2 p) {
  const float half = 0.5f - kTileMargin - kTileCorner;
  const float dx = std::max(std::abs(p.x - 0.5f) - half, 0.0f);
  const float dy = std::max(std::abs(p.y - 0.5f) - half, 0.0f);
  return Length({dx, dy}) - kTileCorner;
}

// Signed distance to the horseshoe, relative to its centre.
float ShoeDistance(Vec2 p) {
  const Vec2 mirrored{std::abs(p.x), p.y};
  const float fromDown = std::atan2(mirrored.x, mirrored.y);
  if (fromDown >= kShoeGap) return std::abs(Length(mirrored) - kShoeRadius) - kShoeHalfWidth;
  const Vec2 heel{kShoeRadius * std::sin(kShoeGap), kShoeRadius * std::cos(kShoeGap)};
  return Length(mirrored - heel) - kShoeHalfWidth;
}

bool OnNail(Vec2 p) {
  const Vec2 mirrored{std::abs(p.x), p.y};
  for (int i = 0; i < kNailsPerSide; ++i) {
    const float angle = kFirstNail + kNailSpacing * static_cast<float>(i);
    const Vec2 nail{kShoeRadius * std::sin(angle), kShoeRadius * std::cos(angle)};
    if (Length(mirrored - nail) < kNailRadius) return true;
  }
  return false;
}

Color Sample(Vec2 p, bool nails) {
  Color colour{0, 0, 0, 0};
  const float tile = TileDistance(p);
  if (tile > 0) return colour;
  colour = tile > -kTileEdgeWidth ? kTileEdge : Mix(kTurfTop, kTurfBottom, p.y);
  const Vec2 shoe = p - kShoeCentre;
  if (ShoeDistance(shoe - kShadowOffset) < 0) colour = Over(colour, kShadow);
  const float shoeDistance = ShoeDistance(shoe);
  if (shoeDistance >= 0) return colour;
  if (nails && OnNail(shoe)) return kNail;
  // Lit along the middle of the band, darker towards both edges.
  return Mix(kGoldDark, kGoldLight, std::min(1.0f, -shoeDistance / kShoeHalfWidth * 1.6f));
}

engine::ImageData Draw(int size) {
  engine::ImageData image{size, size, {}};
  image.pixels.reserve(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  const bool nails = size >= kSmallestWithNails;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Averaged with premultiplied alpha, so that edges over transparency stay clean.
      Color sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamplesPerSide; ++sy) {
        for (int sx = 0; sx < kSamplesPerSide; ++sx) {
          const Vec2 p{(static_cast<float>(x) + (sx + 0.5f) / kSamplesPerSide) / size,
                       (static_cast<float>(y) + (sy + 0.5f) / kSamplesPerSide) / size};
          const Color c = Sample(p, nails);
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      }
      const float alpha = sum.a / (kSamplesPerSide * kSamplesPerSide);
      const auto byte = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
      };
      const float unpremultiply = sum.a > 0 ? 1 / sum.a : 0;
      image.pixels.insert(image.pixels.end(),
                          {byte(sum.r * unpremultiply), byte(sum.g * unpremultiply),
                           byte(sum.b * unpremultiply), byte(alpha)});
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: furlong_icon FOLDER SIZE...\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0 || size > engine::kMaxImageSide) {
      std::fprintf(stderr, "furlong_icon: '%s' is not an icon size\n", argv[i]);
      return 2;
    }
    const std::string side = std::to_string(size);
    const auto apps = folder / (side + "x" + side) / "apps";
    if (!engine::CreateDirectories(apps) ||
        !engine::WriteFileAtomic(apps / "furlong.png", engine::EncodePng(Draw(size)))) {
      std::fprintf(stderr, "furlong_icon: cannot write %s\n", (apps / "furlong.png").c_str());
      return 1;
    }
  }
  return 0;
}
