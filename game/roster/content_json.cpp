/*
 * Loads a content file as a JSON object, reporting an unreadable file, bad syntax or a root of
 * another type as a runtime_error that starts with the file's path.
 */
#include "game/roster/content_json.h"

#include <stdexcept>
#include <string>

#include "engine/files.h"

namespace furlong::roster {

void ContentError(const std::filesystem::path& file, std::string_view problem) {
  throw std::runtime_error(file.string() + ": " + std::string(problem));
}

nlohmann::json ReadContentObject(const std::filesystem::path& file) {
  const auto bytes = engine::ReadFileBytes(file);
  // ContentError always throws, so bytes holds a value from here on.
  if (!bytes) ContentError(file, "cannot be read");
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(*bytes);
  } catch (const nlohmann::json::parse_error& error) {
    ContentError(file, "is not valid JSON (at byte " + std::to_string(error.byte) + ")");
  }
  if (!json.is_object()) ContentError(file, "must hold one JSON object");
  return json;
}

std::string Quoted(std::string_view name) {
  return '"' + std::string(name) + '"';
}

}  // namespace furlong::roster
