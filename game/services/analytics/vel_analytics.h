#pragma once

#include <optional>
#include <string_view>

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/messaging.h"

namespace furlong::services {

// The analytics service every screen reaches through its Analytics(msg) wrapper. When its
// scene starts it starts the analytics SDK and listens to the messaging service.
class VelAnalytics : public engine::Component {
 public:
  static VelAnalytics* Instance() { return _instance.Get(); }

  // Logs one event named Filter(text) with the analytics SDK.
  void LogScreen(std::string_view text);

  // The SDK this service runs; null for a copy that lost the instance.
  engine::sdk::Analytics* sdk() { return _analytics ? &*_analytics : nullptr; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Called on whichever thread the SDK raises them on; they only write a line.
  static void OnTokenReceived(std::string_view token);
  static void OnMessageReceived(const engine::sdk::Message& message);

  static inline thread_local engine::FirstInstance<VelAnalytics> _instance;
  std::optional<engine::sdk::Analytics> _analytics;
};

}  // namespace furlong::services
