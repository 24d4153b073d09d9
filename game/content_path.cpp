/*
 * Picks the folder of authored data files by testing which candidate directory exists, unless the
 * environment names one.
 */
#include "game/content_path.h"

#include <cstdlib>

#include "engine/files.h"

namespace furlong {

std::filesystem::path ContentFolderBeside(const std::filesystem::path& programFolder) {
  const auto installed = (programFolder / FURLONG_CONTENT_FROM_PROGRAM).lexically_normal();
  if (engine::DirectoryExists(installed)) return installed;
  if (const auto built = programFolder / "content"; engine::DirectoryExists(built)) return built;
  return installed;
}

std::filesystem::path ContentFolder() {
  // An empty variable counts as unset; a non-empty one is returned without checking that the
  // folder exists.
  if (const char* env = std::getenv("FURLONG_CONTENT_DIR"); env && *env) return env;
  return ContentFolderBeside(engine::ProgramFolder());
}

}  // namespace furlong
