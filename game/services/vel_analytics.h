#pragma once

#include <optional>
#include <string_view>

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/sdk/analytics.h"

namespace furlong::services {

// The analytics service every screen reaches through its Analytics(msg) wrapper.
class VelAnalytics : public engine::Component {
 public:
  static VelAnalytics* Instance() { return _instance.Get(); }

  // Logs one event named Filter(text) with the analytics SDK.
  void LogScreen(std::string_view text);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static inline engine::FirstInstance<VelAnalytics> _instance;
  std::optional<engine::sdk::Analytics> _analytics;
};

}  // namespace furlong::services
