#include "game/services/analytics/web_analytics_hits.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/net.h"
#include "engine/sdk/device.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/services/add_ids.h"
#include "game/services/service_instance.h"

namespace furlong::services {
namespace {

constexpr double kTimeoutSeconds = 10;
// The answer is a tiny picture that nobody reads.
constexpr std::size_t kMaxAnswerBytes = 16 * 1024;

// The window opens at the reference canvas size, and headless runs have no other.
std::string Resolution() {
  return std::to_string(static_cast<int>(engine::kCanvasSize.x)) + "x" +
         std::to_string(static_cast<int>(engine::kCanvasSize.y));
}

std::string CollectUrl() {
  std::string host = AddIds::WebAnalyticsHost;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/collect";
}

// Started before it is awaited: GCC 12 can destroy a temporary argument inside a co_await
// operand twice.
engine::Routine Send(engine::Net& net, std::string url) {
  auto request = net.Get({std::move(url), kTimeoutSeconds, kMaxAnswerBytes});
  co_await request;
}

}  // namespace

WebAnalyticsHits& WebAnalyticsHits::Instance(HitRole role) {
  WebAnalyticsHits* sender = _instances[static_cast<std::size_t>(role)].Get();
  if (!sender) throw std::runtime_error("no web-analytics hit sender is running");
  return *sender;
}

void WebAnalyticsHits::Awake() {
  ClaimServiceInstance(_instances[static_cast<std::size_t>(_role)], *this);
}

void WebAnalyticsHits::Start() {
  const auto& slot = _instances[static_cast<std::size_t>(_role)];
  RemoveLosingCopy(slot, *this);
  if (slot.Get() != this) return;
  if (AddIds::WebAnalyticsHost.empty())
    engine::Log(
        std::string(_role == HitRole::Main ? "Web analytics" : "Cross-promotion analytics") +
        " is off: no WebAnalyticsHost is set");
  const bool amazon = progress::Read(world().prefs(), progress::kAmazonAds) == 1;
  _values.resolution = Resolution();
  _values.clientId = engine::sdk::DeviceUniqueIdentifier(world().dataFolder());
  if (_role == HitRole::Main) {
    _values.packageId = AddIds::Package;
    _values.appName = AddIds::AppName;
    if (!amazon) {
      _values.propertyId = AddIds::propertyID;
      _values.appVersion = std::to_string(AddIds::Bundle);
    }
    return;
  }
  _values.propertyId = AddIds::CrossPromoPropertyID;
  _values.packageId = AddIds::CrossPromoPackage;
  _values.appName = AddIds::CrossPromoAppName;
  _values.appVersion = std::to_string(AddIds::CrossPromoBundle);
  StartRoutine(SwitchToInertProperty());
}

// "AmazonAds" is read when the switch falls due, not at the start.
engine::Routine WebAnalyticsHits::SwitchToInertProperty() {
  co_await engine::WaitSeconds(kInertSwitchSeconds);
  if (progress::Read(world().prefs(), progress::kAmazonAds) == 1)
    _values.propertyId = kInertPropertyId;
}

void WebAnalyticsHits::LogScreen(std::string_view text) {
  if (AddIds::WebAnalyticsHost.empty()) return;
  const std::string url = CollectUrl() + "?" + HitQuery(_values, text);
  if (!engine::IsWebUrl(url))
    throw std::runtime_error("the web-analytics host is not an http or https address");
  // Like the analytics SDK's events, each hit is visible in the log; its values are not.
  engine::Log("Web-analytics screen view: " + std::string(text));
  StartRoutine(Send(world().net(), url));
}

}  // namespace furlong::services
