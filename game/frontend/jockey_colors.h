#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui.h"

namespace furlong::frontend {

// One entry of the jockey palette: the colour shop and every jockey model read the same list,
// in the same order.
struct JockeyColor {
  std::string name;
  engine::Color color;
  int32_t price = 0;
};

// jockey_colors.json: a list "colors" of at least one entry, each with a non-empty "name", a
// "color" written #rrggbb and a whole "price" from 0 up. Throws std::runtime_error naming the
// file and the entry at the first fault.
std::vector<JockeyColor> LoadJockeyColors(const std::filesystem::path& contentFolder);

// The colours alone, in palette order.
std::vector<engine::Color> Palette(const std::vector<JockeyColor>& colors);

}  // namespace furlong::frontend
