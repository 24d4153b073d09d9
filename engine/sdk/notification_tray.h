#pragma once

#include <memory>

#include "engine/object.h"
#include "engine/sdk/local_notifications.h"
#include "engine/ui.h"

namespace engine::sdk {

// Where the desktop shows a notification: a small toast at the top right of the window,
// holding the newest one displayed. Once a second it lets due notifications fall due and
// hides the toast when none is displayed any more (they were cancelled).
class NotificationTray : public Component {
 public:
  static constexpr double kCheckSeconds = 1;

  explicit NotificationTray(std::shared_ptr<LocalNotifications> package);

  // The toast's object, made in Start; inactive while nothing is displayed.
  GameObject* toast() const { return _toast; }

 protected:
  void Start() override;

 private:
  Routine Watch();
  void Refresh();

  std::shared_ptr<LocalNotifications> _package;
  GameObject* _toast = nullptr;
  Label* _title = nullptr;
  Label* _text = nullptr;
};

}  // namespace engine::sdk
