#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace furlong::services {

// The reminder messages, one of which is drawn each time the app loses focus.
struct AppNotifications {
  std::vector<std::string> Notifications;
};

// Reads contentFolder/notifications.json. A file that cannot be read, or an entry that is
// missing, unknown or not a non-empty text, throws std::runtime_error naming the file and the
// entry. An empty list is allowed: no reminder is scheduled then.
AppNotifications LoadAppNotifications(const std::filesystem::path& contentFolder);

}  // namespace furlong::services
