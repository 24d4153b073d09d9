/*
 * Runs the mediation SDK from start-up to reload. Awake claims the instance and finds the SDK
 * component, Start hands over settings and unit ids, and the SDK's initialized event begins the
 * first loads. After that the SDK's events drive the work: a hidden or failed full-screen ad leads
 * to LoadAds, whose routine waits and then loads whichever kind is not ready. The display handler,
 * that routine and the focus callback share canShowAppOpen. Banner and MREC handlers are attached
 * at the first show, and a failed load there leads to an in-house unit after a short wait.
 */
#include "game/services/ads/app_lovin_ads_manager.h"

#include <utility>

#include "engine/log.h"
#include "engine/world.h"
#include "game/services/add_ids.h"
#include "game/services/adds_calling.h"
#include "game/services/ads/adds.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/promo/ih_ads_manager.h"
#include "game/services/service_instance.h"
#include "game/services/service_settings.h"

namespace furlong::services {
namespace {

using engine::sdk::AdError;

// Written whether or not ShowDebug is set, unlike lines that go through Logger.
void LogError(const AdError& error) {
  engine::Log(error.ToString());
}

}  // namespace

// A copy that loses the claim leaves _sdk null, which Start also tests.
void AppLovinAdsManager::Awake() {
  if (!ClaimServiceInstance(_instance, *this)) return;
  _sdk = gameObject().GetComponent<engine::sdk::AdMediationSdk>();
  if (!_sdk) _sdk = &gameObject().AddComponent<engine::sdk::AdMediationSdk>();
}

void AppLovinAdsManager::Start() {
  RemoveLosingCopy(_instance, *this);
  if (_instance.Get() != this || !_sdk) return;
  _sdk->settings = ServiceSettings::adNetwork;
  // The ids must be in place before Init, because the initialized handler loads by adUnitId and
  // RewardedadUnitId.
  GetIds();
  Init();
}

// Copies the ids, so a later change in AddIds reaches the manager only when this runs again.
void AppLovinAdsManager::GetIds() {
  adUnitId = AddIds::AppLovinInterstitialId;
  RewardedadUnitId = AddIds::AppLovinRVId;
}

// Handlers hold the manager by reference, so one that outlives it does nothing.
void AppLovinAdsManager::Init() {
  const engine::Ref<AppLovinAdsManager> self(this);
  // Added before InitializeSdk is called, so the event cannot fire without its listener.
  _sdk->onSdkInitialized.AddListener([self](const engine::sdk::SdkConfiguration&) {
    if (!self) return;
    self->InitializeInterstitialAds();
    self->InitializeRewardedAds();
  });
  _sdk->SetSdkKey(AddIds::ApplovinSdkKey);
  _sdk->InitializeSdk();
  Logger("Initializing");
}

// Both full-screen kinds log their loads and errors and reload after each show.
void AppLovinAdsManager::AttachFullScreenHandlers(engine::sdk::FullScreenAdEvents& events,
                                                  std::string loadedText) {
  const engine::Ref<AppLovinAdsManager> self(this);
  events.onLoaded.AddListener(
      [loadedText = std::move(loadedText)](const std::string&) { engine::Log(loadedText); });
  events.onLoadFailed.AddListener(
      [](const std::string&, const AdError& error) { LogError(error); });
  events.onDisplayed.AddListener([self](const std::string&) {
    if (self) self->OnFullScreenAdDisplayed();
  });
  // A display that fails takes the same way back as one that was closed, so the reload does not
  // depend on a hidden event.
  events.onDisplayFailed.AddListener([self](const std::string&, const AdError& error) {
    LogError(error);
    if (self) self->LoadAds();
  });
  events.onHidden.AddListener([self](const std::string&) {
    if (self) self->LoadAds();
  });
}

void AppLovinAdsManager::InitializeInterstitialAds() {
  // Handlers go on before the first load so that its result is logged.
  AttachFullScreenHandlers(_sdk->interstitial, "Loaded Inter");
  LoadInterstitial();
}

// The reward event is left alone: a screen pays when it asks for the ad.
void AppLovinAdsManager::InitializeRewardedAds() {
  AttachFullScreenHandlers(_sdk->rewarded, "Loaded Rewarded");
  LoadRewardedAd();
}

// Shared by both full-screen kinds. The flag stays false until LoadingAds raises it or a caller
// sets it through AppOpenState.
void AppLovinAdsManager::OnFullScreenAdDisplayed() {
  canShowAppOpen = false;
  HideInHouse(&IH_AdsManager::Big);
}

// Gives false when the SDK is gone, which is why ShowInterstitial can use _sdk without a test of
// its own.
bool AppLovinAdsManager::isInterstitialLoaded() const {
  return _sdk && _sdk->IsInterstitialReady(adUnitId);
}

void AppLovinAdsManager::ShowInterstitial() {
  if (isInterstitialLoaded()) _sdk->ShowInterstitial(adUnitId);
}

void AppLovinAdsManager::LoadInterstitial() {
  // The separate _sdk test is needed: a missing SDK also reads as "not loaded", and the negation
  // alone would go on to use a null reference.
  if (_sdk && !isInterstitialLoaded()) _sdk->LoadInterstitial(adUnitId);
}

bool AppLovinAdsManager::isRewardedLoaded() const {
  return _sdk && _sdk->IsRewardedAdReady(RewardedadUnitId);
}

void AppLovinAdsManager::ShowRewardedAd() {
  if (isRewardedLoaded()) _sdk->ShowRewardedAd(RewardedadUnitId);
}

void AppLovinAdsManager::LoadRewardedAd() {
  if (_sdk && !isRewardedLoaded()) _sdk->LoadRewardedAd(RewardedadUnitId);
}

// Each call starts the delay over: calls at 0 s and 0.4 s give one reload at 1.4 s, not one at 1 s
// and another at 1.4 s.
void AppLovinAdsManager::LoadAds() {
  if (LoadingCoroutine != 0) StopRoutine(LoadingCoroutine);
  LoadingCoroutine = StartRoutine(LoadingAds());
}

engine::Routine AppLovinAdsManager::LoadingAds() {
  ClearMemory();
  co_await engine::WaitSeconds(kReloadDelaySeconds);
  LoadInterstitial();
  LoadRewardedAd();
  // Raised once both loads have been requested; it does not wait for either to finish.
  canShowAppOpen = true;
  // Zero tells LoadAds that no routine is left to stop.
  LoadingCoroutine = 0;
}

void AppLovinAdsManager::ShowBanner() {
  if (!_sdk) return;
  HideBanner();
  _sdk->CreateBanner(bannerAdUnitId, engine::sdk::AdPosition::TopCenter);
  AttachBannerHandlers();
  _sdk->ShowBanner(bannerAdUnitId);
}

void AppLovinAdsManager::HideBanner() {
  if (_sdk) _sdk->HideBanner(bannerAdUnitId);
  HideInHouse(&IH_AdsManager::TopBanner);
  HideInHouse(&IH_AdsManager::SmartBanner);
}

void AppLovinAdsManager::ShowNativeBanner() {
  if (!_sdk) return;
  HideNativeBanner();
  _sdk->CreateMRec(mrecAdUnitId, engine::sdk::AdPosition::CenterLeft);
  AttachMRecHandlers();
  _sdk->ShowMRec(mrecAdUnitId);
  // Records that the unit was asked for, not that it has loaded; a failed load or HideNativeBanner
  // clears it.
  NativeState = true;
}

// Leaves the in-house Native unit alone; NativeAdsController hides that one itself when its screen
// closes.
void AppLovinAdsManager::HideNativeBanner() {
  if (_sdk) _sdk->HideMRec(mrecAdUnitId);
  NativeState = false;
}

// Attached once: attaching on every show would run each handler once per earlier show.
void AppLovinAdsManager::AttachBannerHandlers() {
  // exchange returns the old value: false on the first call, which goes on to attach, and true on
  // later calls, which return.
  if (std::exchange(_bannerHandlersAttached, true)) return;
  const engine::Ref<AppLovinAdsManager> self(this);
  _sdk->banner.onLoaded.AddListener([](const std::string&) {
    engine::Log("Loaded Banner");
    HideInHouse(&IH_AdsManager::TopBanner);
    HideInHouse(&IH_AdsManager::SmartBanner);
  });
  _sdk->banner.onLoadFailed.AddListener([self](const std::string&, const AdError& error) {
    LogError(error);
    if (self) self->StartRoutine(self->ShowInHouseBanner());
  });
}

void AppLovinAdsManager::AttachMRecHandlers() {
  if (std::exchange(_mrecHandlersAttached, true)) return;
  const engine::Ref<AppLovinAdsManager> self(this);
  _sdk->mrec.onLoaded.AddListener([self](const std::string&) {
    if (self) self->Logger("Loaded MREC");
    HideInHouse(&IH_AdsManager::Native);
  });
  _sdk->mrec.onLoadFailed.AddListener([self](const std::string&, const AdError& error) {
    LogError(error);
    if (!self) return;
    self->NativeState = false;
    self->StartRoutine(self->ShowInHouseRectangle());
  });
}

engine::Routine AppLovinAdsManager::ShowInHouseBanner() {
  // Waits in real time: at the 0.0001 time scale that PauseOnShow sets, 0.1 s of game time would
  // last 1000 s.
  co_await engine::WaitRealSeconds(kInHouseStandInSeconds);
  ShowCurrentInHouseBanner();
}

engine::Routine AppLovinAdsManager::ShowInHouseRectangle() {
  co_await engine::WaitRealSeconds(kInHouseStandInSeconds);
  ShowInHouse(&IH_AdsManager::Native);
}

void AppLovinAdsManager::OpenDebugger() {
  if (_sdk) _sdk->ShowMediationDebugger();
}

void AppLovinAdsManager::Logger(std::string_view text) const {
  if (ShowDebug) engine::Log(text);
}

void AppLovinAdsManager::ClearMemory() {
  AdsManager::Unload_Resources();
}

// Returning from a network ad does not raise the app-open unit: the permission is false while
// the ad is up and turns true only when the reload after it ends.
void AppLovinAdsManager::OnApplicationFocus(bool focus) {
  // Comes before the focus test, so the Big unit is hidden when focus is lost as well as when it
  // returns.
  HideInHouse(&IH_AdsManager::Big);
  if (!focus || !canShowAppOpen) return;
  if (auto* ads = AddsCalling::Instance()) ads->ShowAppOpenAd();
}

}  // namespace furlong::services
