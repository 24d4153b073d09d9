#pragma once

#include <functional>
#include <memory>

#include "engine/object.h"
#include "engine/sdk/local_notifications.h"
#include "engine/sdk/wall_clock.h"

namespace furlong::services {

// Holds the notification components: when its scene starts it makes a copy of its template as
// its child, shares the local-notification package with it and initialises the package with
// everything cancelled. It also puts up the tray where due reminders show in the window, the
// one that fell due while the game was closed first.
class NotificationController : public engine::Component {
 public:
  // Fills the copy with the notification components.
  std::function<void(engine::GameObject& copy)> notificationTemplate;
  engine::sdk::WallClock wallClock = engine::sdk::SystemWallClock();

  // Made when the scene starts; null before.
  engine::sdk::LocalNotifications* package() const { return _package.get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::shared_ptr<engine::sdk::LocalNotifications> _package;
};

}  // namespace furlong::services
