#pragma once

#include <string>
#include <vector>

namespace furlong::roster {

// Read-only table of body textures, by content entry name. Every texture number of a horse
// indexes it.
struct HorseColours {
  std::vector<std::string> horseTexture;
};

}  // namespace furlong::roster
