#include <cstdlib>

#include "game/content_path.h"

namespace furlong {

std::filesystem::path ContentFolder() {
  if (const char* env = std::getenv("FURLONG_CONTENT_DIR"); env && *env) return env;
  return FURLONG_CONTENT_DIR;
}

}  // namespace furlong
