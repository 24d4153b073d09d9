#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/sdk/messaging.h"

namespace engine::sdk {

// What the dependency check found. The SDK needs only its folder in the data folder.
enum class DependencyStatus { Available, UnavailableStorage };

// The status as the SDK names it in its lines ("Available", "UnavailableStorage").
std::string_view StatusName(DependencyStatus status);

// Which of the SDK's own lines reach the log: Debug adds its step-by-step lines.
enum class SdkLogLevel { Debug, Info };

// The default app instance: what the messaging service belongs to.
class App {
 public:
  App();
  Messaging& messaging() { return _messaging; }

 private:
  Messaging _messaging;
};

// The analytics, crash and messaging SDK as the game uses it. Events go to the log and are
// appended to the events file in the data folder, so a person can see what was sent.
class Analytics {
 public:
  explicit Analytics(const std::filesystem::path& dataFolder);
  // Waits for a dependency check still running, so its answer never outlives the SDK.
  ~Analytics();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // Checks and fixes what the SDK needs on a worker thread, then calls answer on that thread.
  // A check asked for while one runs waits for it first.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer);
  // Returns once a running dependency check has answered.
  void WaitForDependencyCheck();

  // Made on first use, from any thread.
  App& DefaultInstance();

  void SetLogLevel(SdkLogLevel level);
  SdkLogLevel logLevel() const;

  // Logs the event; a nameless event is refused with an error line.
  void LogEvent(std::string_view name);

  // One event name a line, oldest first.
  const std::filesystem::path& eventsFile() const { return _eventsFile; }

 private:
  void DebugLine(std::string_view text) const;

  std::filesystem::path _eventsFile;
  mutable std::mutex _mutex;
  SdkLogLevel _logLevel = SdkLogLevel::Info;
  std::unique_ptr<App> _defaultInstance;
  std::thread _dependencyCheck;
};

}  // namespace engine::sdk
