#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/sdk/local_notifications.h"
#include "game/services/notifications/app_notifications.h"

namespace furlong::services {

// Schedules one reminder whenever the app loses focus and cancels them all when it comes
// back, so a reminder only fires when the player stays away for three hours.
class VelAppNotifications : public engine::Component {
 public:
  static constexpr std::chrono::minutes kReminderDelay{180};

  AppNotifications messeges;
  // The text drawn last, and its index.
  std::string messege;
  int index = 0;

  // The package the notification controller shares; without one focus changes do nothing.
  void UsePackage(std::shared_ptr<engine::sdk::LocalNotifications> package);

 protected:
  void OnApplicationFocus(bool focused) override;

 private:
  void ScheduleReminder();

  std::shared_ptr<engine::sdk::LocalNotifications> _package;
};

}  // namespace furlong::services
