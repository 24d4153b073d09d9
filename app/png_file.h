#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace app {

// Writes 8-bit RGBA pixels, rows top to bottom, as a PNG file. Returns why it failed, or nothing.
std::optional<std::string> WritePng(const std::filesystem::path& file, int width, int height,
                                    std::span<const uint8_t> rgba);

}  // namespace app
