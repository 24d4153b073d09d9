#include "engine/sdk/analytics.h"

#include <fstream>
#include <string>

#include "engine/files.h"
#include "engine/log.h"

namespace engine::sdk {
namespace {

// Appending keeps every earlier event; a crash can cost at most the line being written.
bool AppendLine(const std::filesystem::path& file, std::string_view line) {
  if (!CreateDirectories(file.parent_path())) return false;
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << line << '\n';
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

Analytics::Analytics(const std::filesystem::path& dataFolder)
    : _eventsFile(dataFolder / "analytics" / "events.txt") {}

void Analytics::LogEvent(std::string_view name) {
  if (name.empty()) {
    LogError("Analytics: an event without a name was not logged");
    return;
  }
  Log("Analytics event: " + std::string(name));
  if (!AppendLine(_eventsFile, name))
    LogError("Analytics: cannot append to " + _eventsFile.string());
}

}  // namespace engine::sdk
