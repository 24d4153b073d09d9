#pragma once

#include <array>
#include <string_view>

#include "engine/instance.h"
#include "engine/object.h"
#include "game/services/analytics/hit_query.h"

namespace furlong::services {

// The two senders: the ad facade's and the cross-promotion units'.
enum class HitRole { Main, CrossPromotion };

// Sends short texts to web analytics as screen-view hits. Each role has one running sender,
// the first created; it takes its values when its scene starts. Under "AmazonAds" = 1 the main
// sender leaves out its property id and version, and the cross-promotion sender switches to an
// inert property id three seconds after its start. Without a collection host both are off:
// each says so in one log line when it starts and sends nothing.
class WebAnalyticsHits : public engine::Component {
 public:
  static constexpr const char* kInertPropertyId = "00-00000000-0";
  static constexpr double kInertSwitchSeconds = 3;

  explicit WebAnalyticsHits(HitRole role) : _role(role) {}

  // The running sender of that role; throws std::runtime_error when there is none.
  static WebAnalyticsHits& Instance(HitRole role);

  // Sends one hit named text, logs its name and does not wait for the answer; nothing when the
  // collection host is empty. Throws std::runtime_error when the host is not an http or https
  // address.
  void LogScreen(std::string_view text);

  const HitValues& values() const { return _values; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine SwitchToInertProperty();

  static inline thread_local std::array<engine::FirstInstance<WebAnalyticsHits>, 2> _instances;
  const HitRole _role;
  HitValues _values;
};

}  // namespace furlong::services
