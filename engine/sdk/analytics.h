#pragma once

#include <filesystem>
#include <string_view>

namespace engine::sdk {

// The analytics SDK as the game uses it: events by name, without parameters. An event goes to
// the log and is appended to the events file in the data folder, so a person can see what was
// sent.
class Analytics {
 public:
  explicit Analytics(const std::filesystem::path& dataFolder);

  // Logs the event; a nameless event is refused with an error line.
  void LogEvent(std::string_view name);

  // One event name a line, oldest first.
  const std::filesystem::path& eventsFile() const { return _eventsFile; }

 private:
  std::filesystem::path _eventsFile;
};

}  // namespace engine::sdk
