/*
 * Reads the reminder texts from notifications.json, checking the root's keys against the single
 * expected one before taking the list.
 */
#include "game/services/notifications/app_notifications.h"

#include "game/content_json.h"

namespace furlong::services {

AppNotifications LoadAppNotifications(const std::filesystem::path& contentFolder) {
  const ContentFile file(contentFolder / "notifications.json");
  const ContentEntry root = file.Root();
  root.Expect({"Notifications"});
  return {root.Member("Notifications").Elements(&ContentEntry::Text, 0)};
}

}  // namespace furlong::services
