#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/sdk/local_notifications.h"

namespace engine::sdk::detail {

// Everything the notification package keeps between calls.
struct NotificationState {
  std::vector<NotificationChannel> channels;
  std::vector<Notification> scheduled;
  std::vector<Notification> displayed;
  int64_t nextId = 1;
};

// A missing file is the empty state. A file that cannot be read as the state gives the empty
// state and one error line, and is moved aside rather than overwritten unseen.
NotificationState ReadNotificationFile(const std::filesystem::path& file);
// Crash-safe; false (and logged) on failure.
bool WriteNotificationFile(const std::filesystem::path& file, const NotificationState& state);

}  // namespace engine::sdk::detail
