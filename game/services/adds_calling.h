#pragma once

#include <string_view>

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace furlong::services {

class AppLovinAdsManager;

// The ad facade every screen reaches through its Ads() and AdsRewarded() wrappers. It owns the
// ad policy: the remove-ads flag, first-request arming, the every-second-request skip, the
// fall-back from the network's ads to the in-house unit, the banner kind and the store pages.
// None of its operations reports an ad outcome back, so no screen waits for one.
class AddsCalling : public engine::Component {
 public:
  static constexpr double kRatingGuardSeconds = 0.5;

  static AddsCalling* Instance() { return _instance.Get(); }

  // An interstitial request under the policy; the first one after installation only arms ads.
  void ShowAds();
  // The caller pays any reward itself, when it asks. Runs even when ads are removed.
  void ShowRewardedAds();
  // The interstitial waterfall without the arming and the skip.
  void ShowInAppsAdds();
  void ShowBanner();
  void ShowNativeAd();
  // The in-house Big unit, once ads are armed ("Show_Ads" exactly 1).
  void ShowAppOpenAd();
  void ShowRating();
  void MoreGames();
  // Sets the remove-ads flag and clears every in-house unit from the screen.
  void RemoveAdds();
  // True when "adspur" holds anything but 0.
  bool NoAdsPurchased() const;
  // True when "Show_Ads" holds anything but 0.
  bool CanShowAd() const;
  void GoogleAnalytic(std::string_view text);

 protected:
  // Takes the instance and loads the service settings before any service object starts.
  void Awake() override;
  void Start() override;

 private:
  void AppLovinAds();
  void AppLovinRewardedAds();
  void FallBackToInHouse();
  void SetCanShowAppOpen(bool allowed);
  engine::Routine TimeScaleGuard();

  static inline thread_local engine::FirstInstance<AddsCalling> _instance;
  engine::Ref<AppLovinAdsManager> _appLovinAdsManager;
};

}  // namespace furlong::services
