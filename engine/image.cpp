#include "engine/image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;
constexpr png_uint_32 kMaxAncillaryChunks = 128;
constexpr int kBytesPerPixel = 4;

// What the libpng callbacks share with the code that set them up.
struct PngCodec {
  std::string_view input;
  size_t readOffset = 0;
  std::string output;
  // A fixed buffer: the error callback must not allocate, since it leaves by longjmp.
  char message[160] = {};
};

PngCodec& IoCodec(png_structp png) {
  return *static_cast<PngCodec*>(png_get_io_ptr(png));
}
PngCodec& ErrorCodec(png_structp png) {
  return *static_cast<PngCodec*>(png_get_error_ptr(png));
}

void OnPngError(png_structp png, png_const_charp message) {
  PngCodec& codec = ErrorCodec(png);
  std::snprintf(codec.message, sizeof codec.message, "%s", message);
  png_longjmp(png, 1);
}

// Warnings about ancillary chunks of untrusted files change nothing we show.
void OnPngWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  PngCodec& codec = IoCodec(png);
  if (count > codec.input.size() - codec.readOffset) png_error(png, "PNG data is truncated");
  std::memcpy(out, codec.input.data() + codec.readOffset, count);
  codec.readOffset += count;
}

void WriteBytes(png_structp png, png_bytep data, size_t count) {
  bool appended = true;
  try {
    IoCodec(png).output.append(reinterpret_cast<const char*>(data), count);
  } catch (...) {
    appended = false;
  }
  // Outside the catch block: png_error leaves by longjmp.
  if (!appended) png_error(png, "Out of memory");
}

// Without it libpng would fflush the io pointer as if it were a FILE.
void FlushNothing(png_structp) {}

void PointRows(std::vector<png_bytep>& rows, std::uint8_t* pixels, int width, int height) {
  rows.resize(static_cast<size_t>(height));
  const size_t stride = static_cast<size_t>(width) * kBytesPerPixel;
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = pixels + y * stride;
}

// libpng leaves through longjmp back to the setjmp here. Objects with destructors therefore
// live in the caller, never in this frame or in the callbacks.
bool ReadPng(png_structp png, png_infop info, PngCodec& codec, ImageData& image,
             std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &codec, ReadBytes);
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_set_chunk_cache_max(png, kMaxAncillaryChunks);
  png_read_info(png, info);
  // Every colour type and bit depth becomes 8-bit RGBA.
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  if (png_get_rowbytes(png, info) != static_cast<size_t>(image.width) * kBytesPerPixel)
    png_error(png, "Unexpected row layout");
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * kBytesPerPixel);
  PointRows(rows, image.pixels.data(), image.width, image.height);
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

bool WritePng(png_structp png, png_infop info, PngCodec& codec, const ImageData& image,
              std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &codec, WriteBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}

struct PngReader {
  png_structp png;
  png_infop info;
  explicit PngReader(PngCodec& codec)
      : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &codec, OnPngError, OnPngWarning)),
        info(png ? png_create_info_struct(png) : nullptr) {}
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
};

struct PngWriter {
  png_structp png;
  png_infop info;
  explicit PngWriter(PngCodec& codec)
      : png(png_create_write_struct(PNG_LIBPNG_VER_STRING, &codec, OnPngError, OnPngWarning)),
        info(png ? png_create_info_struct(png) : nullptr) {}
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
};

}  // namespace

DecodedImage DecodePng(std::string_view bytes) {
  PngCodec codec;
  codec.input = bytes;
  std::vector<png_bytep> rows;
  DecodedImage decoded;
  PngReader reader(codec);
  if (!reader.png || !reader.info) {
    decoded.error = "PNG decoder could not start";
    return decoded;
  }
  if (!ReadPng(reader.png, reader.info, codec, decoded.image, rows)) {
    decoded.image = {};
    decoded.error = std::string("Not a valid PNG: ") + codec.message;
  }
  return decoded;
}

std::string EncodePng(const ImageData& image) {
  const bool sized =
      image.width > 0 && image.height > 0 &&
      image.pixels.size() == static_cast<size_t>(image.width) * image.height * kBytesPerPixel;
  if (!sized) return {};
  PngCodec codec;
  std::vector<png_bytep> rows;
  // libpng takes non-const rows but only reads them when writing without transforms.
  PointRows(rows, const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height);
  PngWriter writer(codec);
  if (!writer.png || !writer.info) return {};
  if (!WritePng(writer.png, writer.info, codec, image, rows)) return {};
  return std::move(codec.output);
}

}  // namespace engine
