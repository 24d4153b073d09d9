/*
 * Records analytics events in the log and in a text file, one name a line, and checks on a worker
 * thread that the file's folder can be written. At most one check thread exists at a time, and
 * both a new check and the destructor join the previous one. The log level and the default app
 * instance are shared between threads under _mutex, which DebugLine also takes through logLevel.
 */
#include "engine/sdk/analytics.h"

#include <fstream>
#include <string>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdk/random_id.h"

namespace engine::sdk {
namespace {

constexpr std::size_t kTokenDigits = 64;

// Appending keeps every earlier event; a crash can cost at most the line being written.
bool AppendLine(const std::filesystem::path& file, std::string_view line) {
  if (!CreateDirectories(file.parent_path())) return false;
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << line << '\n';
  // Closing flushes the buffer before the state is read, so a failed open, write or flush gives
  // false.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

std::string_view StatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableStorage:
      return "UnavailableStorage";
  }
  return "Unknown";
}

App::App() : _messaging(RandomHexId(kTokenDigits)) {}

Analytics::Analytics(const std::filesystem::path& dataFolder)
    : _eventsFile(dataFolder / "analytics" / "events.txt") {}

Analytics::~Analytics() {
  WaitForDependencyCheck();
}

void Analytics::WaitForDependencyCheck() {
  if (_dependencyCheck.joinable()) _dependencyCheck.join();
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
  // Assigning to a std::thread that is still joinable ends the program, so the earlier check is
  // joined first. For the same reason answer must not start or wait for a check: its thread would
  // be joining itself.
  WaitForDependencyCheck();
  _dependencyCheck = std::thread([this, answer = std::move(answer)] {
    // Fixing means making the folder; IsWritableFolder creates it first.
    const auto status = IsWritableFolder(_eventsFile.parent_path())
                            ? DependencyStatus::Available
                            : DependencyStatus::UnavailableStorage;
    DebugLine("Analytics: dependency check answered " + std::string(StatusName(status)));
    if (answer) answer(status);
  });
}

App& Analytics::DefaultInstance() {
  bool made = false;
  App* app = nullptr;
  {
    const std::lock_guard lock(_mutex);
    if (!_defaultInstance) {
      _defaultInstance = std::make_unique<App>();
      made = true;
    }
    app = _defaultInstance.get();
  }
  // Logged only after the lock is released, because DebugLine locks _mutex again and a std::mutex
  // cannot be locked twice by one thread.
  if (made) DebugLine("Analytics: default app instance created");
  return *app;
}

void Analytics::SetLogLevel(SdkLogLevel level) {
  const std::lock_guard lock(_mutex);
  _logLevel = level;
}

SdkLogLevel Analytics::logLevel() const {
  const std::lock_guard lock(_mutex);
  return _logLevel;
}

void Analytics::DebugLine(std::string_view text) const {
  if (logLevel() == SdkLogLevel::Debug) Log(text);
}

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
