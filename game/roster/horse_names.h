#pragma once

#include <string>
#include <vector>

namespace furlong::roster {

// Read-only name tables that generated horses draw their first names and surnames from.
struct HorseNames {
  std::vector<std::string> horseNames;
  std::vector<std::string> surNames;
};

}  // namespace furlong::roster
