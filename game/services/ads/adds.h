#pragma once

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace furlong::services {

// The two ad policy switches of the build, and the ads' start-up: arm ads when they were armed
// before, then show the banner and the app-open unit.
class Adds : public engine::Component {
 public:
  enum class BannerType { TopBanner = 0, SmartBanner = 1, None = 2 };
  // P50 skips every second interstitial request.
  enum class AdsPercentage { P100 = 0, P50 = 1 };

  static constexpr double kBannerDelaySeconds = 7;
  static constexpr double kAppOpenDelaySeconds = 2;

  static Adds* Instance() { return _instance.Get(); }

  BannerType Banner = BannerType::None;
  AdsPercentage Ads = AdsPercentage::P100;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine StartUp();

  static inline thread_local engine::FirstInstance<Adds> _instance;
};

// The banner kind of the running settings component; None without one.
Adds::BannerType CurrentBannerType();

// Shows the in-house banner of the current kind; nothing for None.
void ShowCurrentInHouseBanner();

}  // namespace furlong::services
