/*
 * Encodes an RGBA picture with libpng into a string in memory and only then hands the bytes to
 * WriteFileAtomic, so a failed encoding never reaches the file.
 */
#include "app/png_file.h"

#include <png.h>

#include <memory>
#include <vector>

#include "engine/files.h"

namespace app {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// Without a flush function libpng would use its own, which takes the io pointer for a FILE; here
// it is a string.
void NoFlush(png_structp) {}

}  // namespace

std::optional<std::string> WritePng(const std::filesystem::path& file, int width, int height,
                                    std::span<const uint8_t> rgba) {
  // Widening the width first keeps the product out of int arithmetic. A 2x3 picture must bring 24
  // bytes, which also keeps the row pointers below inside the span.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
    return "no picture to write (" + std::to_string(width) + "x" + std::to_string(height) + ")";
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers a failure of either create call, as png_destroy_write_struct accepts a null png.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return "libpng could not start";
  }
  // The string and the row table are built before setjmp, so both are still alive after a jump
  // back.
  std::string bytes;
  std::vector<png_const_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<size_t>(y)] = rgba.data() + static_cast<size_t>(y) * width * 4;
  // libpng reports errors by longjmp; nothing here needs unwinding.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return "libpng could not encode the picture";
  }
  png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(height));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  if (!engine::WriteFileAtomic(file, bytes)) return "cannot write " + file.string();
  return std::nullopt;
}

}  // namespace app
