/*
 * Swaps a screen's ads on enable and back on disable, sharing two flags with NativeAdsManager.
 * They are lowered while the screen is open, or the manager's Update could hide the units shown
 * here. With ads removed, neither callback does anything.
 */
#include "game/services/ads/native_ads_controller.h"

#include "engine/world.h"
#include "game/services/ads/adds.h"
#include "game/services/adds_calling.h"
#include "game/services/ads/ads_removed.h"
#include "game/services/promo/ih_ads_manager.h"
#include "game/services/ads/native_ads_manager.h"

namespace furlong::services {

void NativeAdsController::OnEnable() {
  if (AdsRemoved(world().prefs())) return;
  if (auto* watcher = NativeAdsManager::Instance()) {
    watcher->CheckBanner = false;
    watcher->CheckNative = false;
  }
  if (auto* ads = AddsCalling::Instance()) ads->ShowNativeAd();
  if (CurrentBannerType() == Adds::BannerType::None) {
    ShowInHouse(&IH_AdsManager::SmartBanner);
    HideInHouse(&IH_AdsManager::TopBanner);
  }
}

void NativeAdsController::OnDisable() {
  if (AdsRemoved(world().prefs())) return;
  auto* watcher = NativeAdsManager::Instance();
  if (watcher) {
    watcher->CheckBanner = true;
    watcher->CheckNative = true;
  }
  if (auto* ads = AddsCalling::Instance()) ads->ShowBanner();
  HideInHouse(&IH_AdsManager::Native);
  if (CurrentBannerType() == Adds::BannerType::None) HideInHouse(&IH_AdsManager::SmartBanner);
  if (watcher) watcher->Reset();
}

}  // namespace furlong::services
