/*
 * Decides for each ad request whether something is shown and by whom: the network's manager, an
 * in-house unit or nobody. Requests first pass the stored flags in the world's prefs, then a
 * waterfall that tries the asked-for network format, the other format and at last the in-house
 * unit. Awake claims the instance and loads the service settings, and Start picks up the network
 * manager, which may be absent, so each use checks it. The class also opens store pages, removes
 * the in-house units when ads are bought, and reports screens to web analytics.
 */
#include "game/services/adds_calling.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/progress/pref_keys.h"
#include "game/services/add_ids.h"
#include "game/services/ads/adds.h"
#include "game/services/ads/ads_removed.h"
#include "game/services/ads/app_lovin_ads_manager.h"
#include "game/services/ads/levels_ads_handler.h"
#include "game/services/analytics/web_analytics_hits.h"
#include "game/services/promo/cross_promo_controller.h"
#include "game/services/promo/ih_ads_manager.h"
#include "game/services/promo/store_page.h"
#include "game/services/service_instance.h"

namespace furlong::services {

void AddsCalling::Awake() {
  // A copy that loses the claim leaves here, so the settings are not loaded a second time.
  if (!ClaimServiceInstance(_instance, *this)) return;
  // Bad service settings must not stop the game: the services then run with empty ids.
  try {
    AddIds::Load(furlong::ContentFolder(), world().dataFolder());
  } catch (const std::runtime_error& error) {
    engine::LogError(error.what());
  }
}

void AddsCalling::Start() {
  RemoveLosingCopy(_instance, *this);
  _appLovinAdsManager = AppLovinAdsManager::Instance();
}

bool AddsCalling::NoAdsPurchased() const {
  return AdsRemoved(world().prefs());
}

bool AddsCalling::CanShowAd() const {
  return progress::Read(world().prefs(), progress::kShowAds) != 0;
}

// With P50 and both prefs at 0, the first request sets kShowAds to 1 and shows nothing, the second
// shows an ad and sets kLessAds, the third clears kLessAds and shows nothing, and the fourth shows
// an ad again. With P100 each request after the first goes through.
void AddsCalling::ShowAds() {
  if (NoAdsPurchased()) return;
  engine::Prefs& prefs = world().prefs();
  if (progress::Read(prefs, progress::kShowAds) == 0) {
    progress::Write(prefs, progress::kShowAds, 1);
    return;
  }
  const Adds* adds = Adds::Instance();
  // Without an Adds component no request is skipped, as with P100.
  const bool halfOfThem = adds && adds->Ads == Adds::AdsPercentage::P50;
  if (halfOfThem && progress::IsSet(prefs, progress::kLessAds)) {
    progress::Write(prefs, progress::kLessAds, 0);
    return;
  }
  AppLovinAds();
  if (halfOfThem) progress::Write(prefs, progress::kLessAds, 1);
}

void AddsCalling::ShowRewardedAds() {
  AppLovinRewardedAds();
}

void AddsCalling::ShowInAppsAdds() {
  if (!NoAdsPurchased()) AppLovinAds();
}

// The app-open permission is withdrawn before an ad goes up. Within this class only
// FallBackToInHouse gives it back.
void AddsCalling::AppLovinAds() {
  SetCanShowAppOpen(false);
  AppLovinAdsManager* manager = _appLovinAdsManager.get();
  if (manager && manager->isInterstitialLoaded()) {
    manager->ShowInterstitial();
  } else if (manager && manager->isRewardedLoaded()) {
    manager->ShowRewardedAd();
    // Reports that the interstitial was not ready, although a rewarded ad took its place.
    GoogleAnalytic("AppLovinIntAds_Failed");
  } else {
    FallBackToInHouse();
  }
}

// Same waterfall as AppLovinAds with the two formats swapped. An interstitial can stand in for the
// rewarded ad, and the caller is not told which one ran.
void AddsCalling::AppLovinRewardedAds() {
  SetCanShowAppOpen(false);
  AppLovinAdsManager* manager = _appLovinAdsManager.get();
  if (manager && manager->isRewardedLoaded()) {
    manager->ShowRewardedAd();
  } else if (manager && manager->isInterstitialLoaded()) {
    manager->ShowInterstitial();
    GoogleAnalytic("AppLovinRVAds_Failed");
  } else {
    FallBackToInHouse();
  }
}

// Neither network ad is ready: reload for the next request and let the in-house unit stand in.
void AddsCalling::FallBackToInHouse() {
  if (auto* manager = _appLovinAdsManager.get()) manager->LoadAds();
  ShowInHouse(&IH_AdsManager::InHouseAd);
  SetCanShowAppOpen(true);
  GoogleAnalytic("All_Ads_Failed");
}

void AddsCalling::SetCanShowAppOpen(bool allowed) {
  if (auto* manager = _appLovinAdsManager.get()) manager->canShowAppOpen = allowed;
}

void AddsCalling::ShowBanner() {
  if (!NoAdsPurchased()) ShowCurrentInHouseBanner();
}

void AddsCalling::ShowNativeAd() {
  if (!NoAdsPurchased()) ShowInHouse(&IH_AdsManager::Native);
}

void AddsCalling::ShowAppOpenAd() {
  if (NoAdsPurchased() || progress::Read(world().prefs(), progress::kShowAds) != 1) return;
  ShowInHouse(&IH_AdsManager::Big);
}

void AddsCalling::ShowRating() {
  // The guard is started before the store opens and runs on its own; ShowRating does not wait for
  // it.
  StartRoutine(TimeScaleGuard());
  OpenStorePage(world(), AddIds::Package);
  GoogleAnalytic("RU");
}

void AddsCalling::MoreGames() {
  OpenStorePage(world(), AddIds::Package);
}

// A paused game (time scale below 1) runs at full speed for a moment while the store opens.
engine::Routine AddsCalling::TimeScaleGuard() {
  engine::Clock& clock = world().clock();
  // A scale of 0.25 goes to 1 and returns to 0.25 after kRatingGuardSeconds. The wait counts real
  // time, so its length does not depend on the scale being changed here.
  const double remembered = clock.timeScale;
  if (remembered < 1) clock.timeScale = 1;
  co_await engine::WaitRealSeconds(kRatingGuardSeconds);
  clock.timeScale = remembered;
}

void AddsCalling::RemoveAdds() {
  // The flag is stored first, so requests that check NoAdsPurchased are refused from here on.
  progress::Write(world().prefs(), progress::kAdspur, 1);
  // Units are collected first and handled after the walk, so that hiding or destroying one does
  // not change the objects while they are being visited.
  std::vector<engine::Ref<CrossPromoController>> units;
  world().ForEachObject([&units](engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components())
      if (auto* unit = dynamic_cast<CrossPromoController*>(component.get()))
        units.emplace_back(unit);
  });
  for (const auto& unit : units) {
    // Handling an earlier unit may have taken this one away, which leaves its reference empty.
    if (!unit) continue;
    unit->HideInhouseAd();
    // Units that carry a LevelsAdsHandler lose their whole object; the others are only hidden.
    if (unit->gameObject().GetComponent<LevelsAdsHandler>()) world().Destroy(unit->gameObject());
  }
}

// Sent through the facade's own hit sender; a missing sender or a bad host is only logged.
void AddsCalling::GoogleAnalytic(std::string_view text) {
  try {
    WebAnalyticsHits::Instance(HitRole::Main).LogScreen(text);
  } catch (const std::exception& error) {
    engine::Log("Analytics Error: " + std::string(error.what()));
  }
}

}  // namespace furlong::services
