/*
 * Enabling hides the in-house units directly, while disabling goes through AddsCalling, so without
 * that service no banner is requested.
 */
#include "game/services/ads/hide_banner.h"

#include "game/services/adds_calling.h"
#include "game/services/promo/ih_ads_manager.h"

namespace furlong::services {

void HideBanner::OnEnable() {
  HideInHouse(&IH_AdsManager::TopBanner);
  HideInHouse(&IH_AdsManager::SmartBanner);
}

void HideBanner::OnDisable() {
  if (auto* ads = AddsCalling::Instance()) ads->ShowBanner();
}

}  // namespace furlong::services
