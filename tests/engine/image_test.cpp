/*
 * Tests the PNG encoder and decoder against each other and against files held as byte strings.
 * Image and Pattern build pictures in the decoder's layout, four bytes a pixel, row after row. The
 * round trip compares what comes back with what went in; the colour type table compares fixed
 * files with pixels written by hand; the remaining tests feed in pictures and bytes that must be
 * refused. A refusal shows as an empty string from EncodePng, and as a false ok() with an empty
 * image from DecodePng.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/image.h"

namespace {

using engine::DecodePng;
using engine::EncodePng;
using engine::ImageData;

using Pixel = std::array<std::uint8_t, 4>;

// The size is stored as given and not checked against the list, so the caller passes width *
// height pixels, row by row. A 2 x 1 picture ends up with 8 bytes.
ImageData Image(int width, int height, const std::vector<Pixel>& pixels) {
  ImageData image{width, height, {}};
  for (const Pixel& pixel : pixels)
    image.pixels.insert(image.pixels.end(), pixel.begin(), pixel.end());
  return image;
}

// Every channel differs between neighbours, and alpha runs through transparent and opaque.
ImageData Pattern(int width, int height) {
  // The casts keep the low eight bits, so larger pictures wrap: at x = 7, y = 0 the red value 259
  // becomes 3.
  std::vector<Pixel> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.push_back(
          {static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 53 + x),
           static_cast<std::uint8_t>(x * y * 11), static_cast<std::uint8_t>((x + y) * 64)});
  return Image(width, height, pixels);
}

// Files written by another encoder, one per colour type the decoder has to convert.
const std::string kGray8(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02"
    "\x00\x00\x00\x01\x08\x00\x00\x00\x00\xd1\x49\x20\x56\x00\x00\x00\x0b\x49\x44\x41"
    "\x54\x78\x9c\x63\x10\xf8\x00\x00\x01\x13\x01\x01\x75\x5b\x66\xfc\x00\x00\x00\x00"
    "\x49\x45\x4e\x44\xae\x42\x60\x82",
    68);
// The length is passed because the data holds zero bytes, where the constructor without a length
// would stop.
const std::string kPaletteWithTransparency(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02"
    "\x00\x00\x00\x01\x08\x03\x00\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54"
    "\x45\xff\x00\x00\x00\x00\xff\x6c\xa1\xfd\x8e\x00\x00\x00\x01\x74\x52\x4e\x53\x80"
    "\xad\x5e\x5b\x46\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x60\x04\x00\x00"
    "\x04\x00\x02\xbf\x7a\x3f\x4a\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    99);
const std::string kRgb16(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01"
    "\x00\x00\x00\x01\x10\x02\x00\x00\x00\xc0\xe7\x8f\x9d\x00\x00\x00\x0f\x49\x44\x41"
    "\x54\x78\x9c\x63\x10\x32\x59\x7d\xf6\xff\x7f\x00\x09\x87\x03\xbd\xe5\x0c\x77\x05"
    "\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    72);
const std::string kGray1(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08"
    "\x00\x00\x00\x01\x01\x00\x00\x00\x00\xcb\x7b\xd2\xee\x00\x00\x00\x0a\x49\x44\x41"
    "\x54\x78\x9c\x63\x58\x00\x00\x00\xa2\x00\xa1\xdc\x8d\xb1\xcc\x00\x00\x00\x00\x49"
    "\x45\x4e\x44\xae\x42\x60\x82",
    67);
const std::string kInterlacedGrayAlpha(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03"
    "\x00\x00\x00\x03\x08\x04\x00\x00\x01\x8b\x26\x4d\xa2\x00\x00\x00\x21\x49\x44\x41"
    "\x54\x78\x9c\x63\x60\xf8\xcf\x20\xf2\x9a\xc1\xe6\x70\xc0\x7a\x06\xae\xaf\x0c\x6e"
    "\x3b\x19\xe4\x1e\x6a\x5c\x37\x3a\x0b\x00\x64\x1d\x08\xf8\xba\x8d\x73\xd9\x00\x00"
    "\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    90);

// Nine pixels in row order, grey rising by 10 as alpha falls by 10. The centre one, i = 4, is grey
// 40 with alpha 215; putting pixels of an interlace pass in the wrong place would shuffle these
// pairs.
ImageData InterlacedExpected() {
  std::vector<Pixel> pixels;
  for (int i = 0; i < 9; ++i) {
    const auto value = static_cast<std::uint8_t>(10 * i);
    pixels.push_back({value, value, value, static_cast<std::uint8_t>(255 - value)});
  }
  return Image(3, 3, pixels);
}

TEST(Png, RoundTripKeepsEveryChannelOfEveryPixel) {
  // Unequal sides make a mix-up of rows and columns show.
  const ImageData image = Pattern(7, 5);
  const std::string bytes = EncodePng(image);
  ASSERT_FALSE(bytes.empty());
  const auto decoded = DecodePng(bytes);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  EXPECT_EQ(decoded.image, image);
}

// Grey is expected copied into red, green and blue, a file without transparency gets alpha 255,
// 16-bit channels come out as one byte, and 1-bit grey becomes 0 or 255.
TEST(Png, DecodesEveryColourTypeToRgba) {
  const struct {
    const char* name;
    const std::string& bytes;
    ImageData expected;
  } cases[] = {
      {"8-bit grey", kGray8, Image(2, 1, {{0x10, 0x10, 0x10, 0xff}, {0xf0, 0xf0, 0xf0, 0xff}})},
      {"palette with transparency", kPaletteWithTransparency,
       Image(2, 1, {{0xff, 0, 0, 0x80}, {0, 0, 0xff, 0xff}})},
      {"16-bit RGB", kRgb16, Image(1, 1, {{0x12, 0xab, 0xff, 0xff}})},
      {"1-bit grey", kGray1,
       Image(8, 1,
             {{255, 255, 255, 255},
              {0, 0, 0, 255},
              {255, 255, 255, 255},
              {0, 0, 0, 255},
              {0, 0, 0, 255},
              {0, 0, 0, 255},
              {0, 0, 0, 255},
              {0, 0, 0, 255}})},
      {"interlaced grey with alpha", kInterlacedGrayAlpha, InterlacedExpected()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodePng(c.bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.image, c.expected);
  }
}

TEST(Png, RefusesDamagedOrForeignBytesWithAnErrorText) {
  const std::string valid = EncodePng(Pattern(16, 16));
  // Guards the index 45 and the cuts below. The signature takes 8 bytes and the header chunk the
  // next 25, so a cut at 20 falls inside the header.
  ASSERT_GT(valid.size(), 60u);
  // A fixed seed gives the same noise in every run.
  std::mt19937 draws(7);
  std::string noise(1000, '\0');
  for (char& byte : noise) byte = static_cast<char>(draws());
  std::string corrupted = valid;
  corrupted[45] = static_cast<char>(corrupted[45] ^ 0x5a);  // inside the pixel data: its CRC fails

  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"signature only", valid.substr(0, 8)},
      {"cut in the header", valid.substr(0, 20)},
      {"cut in the pixel data", valid.substr(0, valid.size() / 2)},
      {"without its end chunk", valid.substr(0, valid.size() - 12)},
      {"random bytes", noise},
      {"signature then random bytes", valid.substr(0, 8) + noise},
      {"corrupted pixel data", corrupted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodePng(c.bytes);
    EXPECT_FALSE(decoded.ok());
    // A failed decode must leave no partial picture behind, not even a width and height.
    EXPECT_EQ(decoded.image, ImageData{});
  }
}

TEST(Png, RefusesPicturesBeyondTheSideLimit) {
  const struct {
    int width;
    int height;
    bool decodes;
  } cases[] = {
      {engine::kMaxImageSide, 1, true},
      {engine::kMaxImageSide + 1, 1, false},
      {1, engine::kMaxImageSide + 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // EncodePng has to write the oversized pictures too, so the refusal comes from the decoder.
    // The other side is 1, which keeps them small.
    const std::string bytes = EncodePng(Pattern(c.width, c.height));
    ASSERT_FALSE(bytes.empty());
    const auto decoded = DecodePng(bytes);
    EXPECT_EQ(decoded.ok(), c.decodes) << decoded.error;
    EXPECT_EQ(decoded.image.pixels.size(), c.decodes ? 4u * c.width * c.height : 0u);
  }
}

TEST(Png, EncodesNothingWhenSizeAndPixelsDisagree) {
  // The second needs 2 * 2 * 4 = 16 bytes and has 15. The last needs 0 and has 0, so its sizes
  // agree and the empty side alone must refuse it.
  const ImageData cases[] = {
      {},
      {2, 2, std::vector<std::uint8_t>(15)},
      {-1, 4, std::vector<std::uint8_t>(16)},
      {4, 0, {}},
  };
  for (const auto& image : cases) {
    SCOPED_TRACE(std::to_string(image.width) + "x" + std::to_string(image.height));
    EXPECT_TRUE(EncodePng(image).empty());
  }
}

}  // namespace
