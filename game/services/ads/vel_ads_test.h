#pragma once

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace furlong::services {

// A panel of buttons for checking the ad set-up: the banner kind, the manager's debug lines,
// the network unit ids, the native-ad test area, the remove-ads flag and an in-house banner.
// A button's colour shows the state it controls: kOn green, kOff red.
class VelAdsTest : public engine::Component {
 public:
  static constexpr engine::Color kOn{0, 1, 0, 1};
  static constexpr engine::Color kOff{1, 0, 0, 1};

  engine::Ref<engine::GameObject> NativeAdsController;
  bool NativeAdsControllerState = false;
  bool AdmobLoggerState = false;
  bool BannerState = false;
  bool InterstitialState = false;
  bool RewardedState = false;
  bool NativeState = false;
  engine::Ref<engine::Button> AppOpenButton;
  engine::Ref<engine::Button> BannerButton;
  engine::Ref<engine::Button> InterstitialButton;
  engine::Ref<engine::Button> RewardedButton;
  engine::Ref<engine::Button> NativeButton;
  engine::Ref<engine::Button> ShowTopBanner;
  engine::Ref<engine::Button> ShowSmartBanner;
  engine::Ref<engine::Button> DisableBanner;

  void CheckAOstatus();
  // Applies the saved "Banner" choice (0 none, 1 top, 2 smart) to the banner kind and the
  // three banner buttons; any other value changes nothing.
  void CheckBannerStatus();
  void ToggleBanner(int i);
  void ToggleAppOpenID();
  void ToggleBannerID();
  void ToggleNativeBannerID();
  void ToggleInterstitialID();
  void ToggleRewardedID();
  void ToggleNativeAdsController();
  void ToggleAdmobLogger();
  void RemoveAds();
  void RevertRemoveAds();
  void ShowInhouse();
  void RateUs();

 protected:
  void Start() override;
};

// Marks the panel's menu entry; it has no behaviour.
class VelAdsMenuItem : public engine::Component {};

}  // namespace furlong::services
