#include "game/services/notifications/notification_controller.h"

#include <optional>
#include <utility>

#include "engine/sdk/notification_tray.h"
#include "engine/world.h"
#include "game/services/notifications/notification_channel.h"
#include "game/services/notifications/vel_app_notifications.h"

namespace furlong::services {

void NotificationController::Awake() {
  world().DontDestroyOnLoad(gameObject());
}

void NotificationController::Start() {
  _package = std::make_shared<engine::sdk::LocalNotifications>(world().dataFolder(), wallClock);
  auto& copy = world().CreateObject("notifications", &gameObject());
  if (notificationTemplate) notificationTemplate(copy);
  if (auto* notifications = copy.GetComponentInChildren<VelAppNotifications>())
    notifications->UsePackage(_package);
  // The reminders that fell due while the game was closed are cancelled with the rest; the
  // newest one still shows as the toast.
  auto missed = _package->Initialize(DefaultChannel(), true);
  std::optional<engine::sdk::Notification> newest;
  if (!missed.empty()) newest = std::move(missed.back());
  gameObject().AddComponent<engine::sdk::NotificationTray>(_package, std::move(newest));
}

}  // namespace furlong::services
