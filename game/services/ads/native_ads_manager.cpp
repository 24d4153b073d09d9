/*
 * While a flag is raised, Update polls for its in-house unit, hides it once and lowers the flag.
 * Reset starts the routine that lowers whatever is still raised.
 */
#include "game/services/ads/native_ads_manager.h"

#include "game/services/ads/adds.h"
#include "game/services/promo/ih_ads_manager.h"
#include "game/services/service_instance.h"

namespace furlong::services {

void NativeAdsManager::Awake() {
  ClaimServiceInstance(_instance, *this);
}

void NativeAdsManager::Start() {
  RemoveLosingCopy(_instance, *this);
}

void NativeAdsManager::Update() {
  if (CheckBanner && CurrentBannerType() == Adds::BannerType::None &&
      InHouseShowing(&IH_AdsManager::SmartBanner)) {
    HideInHouse(&IH_AdsManager::SmartBanner);
    CheckBanner = false;
  }
  if (CheckNative && InHouseShowing(&IH_AdsManager::Native)) {
    HideInHouse(&IH_AdsManager::Native);
    CheckNative = false;
  }
}

void NativeAdsManager::Reset() {
  // Without the stop an older watch would cut the new one short: with resets at 0 s and 3 s, the
  // flags would clear at 5 s, not 8 s.
  if (_watch != 0) StopRoutine(_watch);
  _watch = StartRoutine(ClearFlags());
}

engine::Routine NativeAdsManager::ClearFlags() {
  co_await engine::WaitRealSeconds(kWatchSeconds);
  CheckBanner = false;
  CheckNative = false;
  _watch = 0;
}

}  // namespace furlong::services
