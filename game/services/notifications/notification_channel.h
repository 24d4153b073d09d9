#pragma once

#include "engine/sdk/local_notifications.h"

namespace furlong::services {

// The one channel every reminder goes on.
inline engine::sdk::NotificationChannel DefaultChannel() {
  return {"channel_id", "Default Channel", engine::sdk::Importance::High, "Generic notifications"};
}

}  // namespace furlong::services
