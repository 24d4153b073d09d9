#pragma once

#include <memory>
#include <optional>

#include "engine/object.h"
#include "engine/sdk/local_notifications.h"
#include "engine/ui.h"

namespace engine::sdk {

// Where the desktop shows a notification: a small toast at the top right of the window, below
// any banner's band, holding the newest one displayed. Once a second it lets due notifications
// fall due and hides the toast when none is displayed any more (they were cancelled). A
// reminder that fell due while the game was closed shows for kMissedSeconds after the start.
class NotificationTray : public Component {
 public:
  static constexpr double kCheckSeconds = 1;
  static constexpr double kMissedSeconds = 8;

  // missed: the newest reminder that fell due while the game was closed, if any.
  NotificationTray(std::shared_ptr<LocalNotifications> package,
                   std::optional<Notification> missed = std::nullopt);

  // The toast's object, made in Start; inactive while nothing is displayed.
  GameObject* toast() const { return _toast; }

 protected:
  void Start() override;

 private:
  Routine Watch();
  Routine ForgetMissed();
  void Refresh();

  std::shared_ptr<LocalNotifications> _package;
  std::optional<Notification> _missed;
  GameObject* _toast = nullptr;
  Label* _title = nullptr;
  Label* _text = nullptr;
};

}  // namespace engine::sdk
