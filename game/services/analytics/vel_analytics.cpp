/*
 * Runs the analytics SDK for the one copy that wins the shared instance slot. Awake claims the
 * slot and builds the SDK only on success, Start then checks the SDK's dependencies and hooks up
 * messaging, and LogScreen turns texts into events. The optional SDK doubles as the mark of the
 * winner: without it LogScreen does nothing.
 */
#include "game/services/analytics/vel_analytics.h"

#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "game/services/analytics/event_name_filter.h"
#include "game/services/service_instance.h"

namespace furlong::services {

void VelAnalytics::Awake() {
  if (ClaimServiceInstance(_instance, *this)) _analytics.emplace(world().dataFolder());
}

void VelAnalytics::Start() {
  RemoveLosingCopy(_instance, *this);
  if (!_analytics) return;
  engine::sdk::Analytics& sdk = *_analytics;
  // The answer may come on a worker thread, so it reaches only the SDK and the log.
  sdk.CheckAndFixDependenciesAsync([&sdk](engine::sdk::DependencyStatus status) {
    if (status != engine::sdk::DependencyStatus::Available) {
      engine::LogError("Could not resolve all analytics dependencies: " +
                       std::string(engine::sdk::StatusName(status)));
      return;
    }
    auto& messaging = sdk.DefaultInstance().messaging();
    // Messaging is hooked up only after the dependency check succeeds. The handlers are static, so
    // registering them passes no pointer to this component.
    messaging.AddTokenReceived(&VelAnalytics::OnTokenReceived);
    messaging.AddMessageReceived(&VelAnalytics::OnMessageReceived);
  });
  sdk.SetLogLevel(engine::sdk::SdkLogLevel::Debug);
}

void VelAnalytics::OnTokenReceived(std::string_view) {
  // The token itself is left out of the log.
  engine::Log("Received a messaging registration token");
}

void VelAnalytics::OnMessageReceived(const engine::sdk::Message& message) {
  engine::Log("Received a message from " + message.from);
}

void VelAnalytics::LogScreen(std::string_view text) {
  if (_analytics) _analytics->LogEvent(Filter(text));
}

}  // namespace furlong::services
