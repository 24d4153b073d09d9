#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/wall_clock.h"

namespace engine::sdk {

enum class Importance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  Importance importance = Importance::Default;
  std::string description;
  friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

struct NotificationRequest {
  std::string title;
  std::string text;
  std::chrono::seconds delay{0};
  std::string smallIcon;
  std::string largeIcon;
  std::string customData;
};

struct Notification {
  int64_t id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string customData;
  std::chrono::sys_seconds fireTime{};
  friend bool operator==(const Notification&, const Notification&) = default;
};

// The local-notification package. Channels, scheduled notifications and the ones displayed
// (fallen due and not yet cancelled) live in one file in the data folder, read and written
// within each call, so they outlast the run.
class LocalNotifications {
 public:
  LocalNotifications(const std::filesystem::path& dataFolder, WallClock clock);

  // The first call logs the reminders that fell due while the game was closed, registers the
  // channel and returns those reminders, oldest first; later calls leave the channels alone and
  // return nothing. With cancelAll, every scheduled and every displayed notification is
  // cancelled.
  std::vector<Notification> Initialize(const NotificationChannel& channel, bool cancelAll);
  // Schedules on the registered channel, delay from now. Refused with an error line before
  // Initialize. Returns the new notification's id.
  std::optional<int64_t> Schedule(const NotificationRequest& request);
  // Displays every scheduled notification whose time has come and returns them.
  std::vector<Notification> DeliverDue();

  std::vector<NotificationChannel> Channels() const;
  std::vector<Notification> Scheduled() const;
  std::vector<Notification> Displayed() const;
  const std::filesystem::path& file() const { return _file; }

 private:
  std::vector<Notification> DeliverDue(const char* reportPrefix);

  std::filesystem::path _file;
  WallClock _clock;
  std::optional<std::string> _channelId;
};

}  // namespace engine::sdk
