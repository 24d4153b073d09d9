/*
 * Prepares the ad flags in the prefs when the game starts, then asks AddsCalling for the banner
 * and the app-open unit after timed waits. It also maps the configured banner kind to the in-house
 * unit to show.
 */
#include "game/services/ads/adds.h"

#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/services/adds_calling.h"
#include "game/services/promo/ih_ads_manager.h"
#include "game/services/service_instance.h"

namespace furlong::services {

void Adds::Awake() {
  ClaimServiceInstance(_instance, *this);
}

void Adds::Start() {
  RemoveLosingCopy(_instance, *this);
  // Only the instance that won the claim goes on, so the flags and the timed start-up are handled
  // once.
  if (_instance.Get() != this) return;
  world().clock().screenNeverSleeps = true;
  engine::Prefs& prefs = world().prefs();
  // Any positive value becomes exactly 1, which ShowAppOpenAd requires: a stored 3 turns into 1.
  // With 0 and kAdsEnabled unset nothing changes, and the first ShowAds call does the arming.
  if (progress::Read(prefs, progress::kShowAds) > 0 ||
      progress::IsSet(prefs, progress::kAdsEnabled))
    progress::Write(prefs, progress::kShowAds, 1);
  progress::Write(prefs, progress::kLessAds, 0);
  StartRoutine(StartUp());
}

engine::Routine Adds::StartUp() {
  co_await engine::WaitSeconds(kBannerDelaySeconds);
  // The facade is looked up anew after each wait, as it may have gone meanwhile. The app-open
  // request comes 7 + 2 = 9 seconds of game time after the start.
  if (auto* ads = AddsCalling::Instance()) ads->ShowBanner();
  co_await engine::WaitSeconds(kAppOpenDelaySeconds);
  if (auto* ads = AddsCalling::Instance()) ads->ShowAppOpenAd();
}

Adds::BannerType CurrentBannerType() {
  const Adds* adds = Adds::Instance();
  return adds ? adds->Banner : Adds::BannerType::None;
}

void ShowCurrentInHouseBanner() {
  switch (CurrentBannerType()) {
    case Adds::BannerType::TopBanner:
      ShowInHouse(&IH_AdsManager::TopBanner);
      break;
    case Adds::BannerType::SmartBanner:
      ShowInHouse(&IH_AdsManager::SmartBanner);
      break;
    case Adds::BannerType::None:
      break;
  }
}

}  // namespace furlong::services
