#pragma once

#include <string>
#include <string_view>

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/sdk/ad_mediation.h"

namespace furlong::services {

// The game's one client of the ad-mediation SDK: keeps an interstitial and a rewarded ad
// loaded, shows them for the facade, reloads after each, and puts in-house units in place of
// network banners that fail. It also decides whether the app-open unit may show when focus
// returns. It needs an engine::sdk::AdMediationSdk on its own object and adds one if missing.
class AppLovinAdsManager : public engine::Component {
 public:
  static AppLovinAdsManager* Instance() { return _instance.Get(); }

  static constexpr double kReloadDelaySeconds = 1;
  static constexpr double kInHouseStandInSeconds = 0.1;

  bool ShowDebug = false;
  bool canShowAppOpen = true;
  engine::RoutineId LoadingCoroutine = 0;
  std::string bannerAdUnitId;
  std::string adUnitId;
  std::string RewardedadUnitId;
  std::string mrecAdUnitId;
  bool NativeState = false;

  void GetIds();
  bool isInterstitialLoaded() const;
  void ShowInterstitial();
  void LoadInterstitial();
  bool isRewardedLoaded() const;
  void ShowRewardedAd();
  void LoadRewardedAd();
  // Restarts the reload routine, so at most one reload is pending.
  void LoadAds();
  void ShowBanner();
  void HideBanner();
  void ShowNativeBanner();
  void HideNativeBanner();
  bool NativeStatus() const { return NativeState; }
  void AppOpenState(bool status) { canShowAppOpen = status; }
  void OpenDebugger();
  // Writes the text to the log only while ShowDebug is set.
  void Logger(std::string_view text) const;
  void ClearMemory();

  // The SDK on the manager's object; null once it is gone.
  engine::sdk::AdMediationSdk* sdk() const { return _sdk.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focus) override;

 private:
  void Init();
  void AttachFullScreenHandlers(engine::sdk::FullScreenAdEvents& events, std::string loadedText);
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void AttachBannerHandlers();
  void AttachMRecHandlers();
  engine::Routine LoadingAds();
  engine::Routine ShowInHouseBanner();
  engine::Routine ShowInHouseRectangle();
  void OnFullScreenAdDisplayed();

  static inline thread_local engine::FirstInstance<AppLovinAdsManager> _instance;
  engine::Ref<engine::sdk::AdMediationSdk> _sdk;
  bool _bannerHandlersAttached = false;
  bool _mrecHandlersAttached = false;
};

}  // namespace furlong::services
