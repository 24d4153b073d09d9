/*
 * Turns focus changes into calls on the shared notification package: losing focus schedules one
 * randomly drawn text, and regaining it initialises the package again with cancelling switched on.
 */
#include "game/services/notifications/vel_app_notifications.h"

#include <utility>

#include "engine/world.h"
#include "game/services/add_ids.h"
#include "game/services/notifications/notification_channel.h"

namespace furlong::services {

void VelAppNotifications::UsePackage(std::shared_ptr<engine::sdk::LocalNotifications> package) {
  _package = std::move(package);
}

void VelAppNotifications::OnApplicationFocus(bool focused) {
  if (!_package) return;
  if (focused) {
    _package->Initialize(DefaultChannel(), true);
    return;
  }
  ScheduleReminder();
}

void VelAppNotifications::ScheduleReminder() {
  const auto& texts = messeges.Notifications;
  // An empty list has no index to draw, so this must come before the draw.
  if (texts.empty()) return;
  index = world().random().Range(0, static_cast<int>(texts.size()));
  messege = texts[static_cast<std::size_t>(index)];
  _package->Schedule({AddIds::AppName, messege, kReminderDelay, "", "", ""});
}

}  // namespace furlong::services
