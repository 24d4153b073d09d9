#pragma once

#include <string_view>

#include "engine/instance.h"
#include "engine/object.h"

namespace furlong::services {

// The ad facade every screen reaches through its Ads() and AdsRewarded() wrappers. None of its
// operations reports an ad outcome back, so no screen waits for one.
class AddsCalling : public engine::Component {
 public:
  static AddsCalling* Instance() { return _instance.Get(); }

  void ShowAds();
  // The caller pays any reward itself, when it asks.
  void ShowRewardedAds();
  void ShowInAppsAdds();
  void ShowBanner();
  void ShowNativeAd();
  void ShowAppOpenAd();
  void ShowRating();
  void MoreGames();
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
  static inline engine::FirstInstance<AddsCalling> _instance;
};

}  // namespace furlong::services
