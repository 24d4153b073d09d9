#include "game/services/ads/ads_manager.h"

#include "game/services/adds_calling.h"
#include "game/services/analytics/vel_analytics.h"

namespace furlong::services {
namespace {

// Ads and analytics must never take a screen down, whatever goes wrong behind them, the
// instance lookup included.
template <class Call>
void Swallow(Call call) noexcept {
  try {
    call();
  } catch (...) {
  }
}

}  // namespace

void AdsManager::Interstitial_Ad() {
  Swallow([] {
    if (auto* ads = AddsCalling::Instance()) ads->ShowAds();
  });
}

void AdsManager::Rewarded_Ad() {
  Swallow([] {
    if (auto* ads = AddsCalling::Instance()) ads->ShowRewardedAds();
  });
}

void AdsManager::Analytics(std::string_view text) {
  Swallow([text] {
    if (auto* analytics = VelAnalytics::Instance()) analytics->LogScreen(text);
  });
}

void AdsManager::Rate_Us() {
  Swallow([] {
    if (auto* ads = AddsCalling::Instance()) ads->ShowRating();
  });
}

void AdsManager::MoreGames() {
  Swallow([] {
    if (auto* ads = AddsCalling::Instance()) ads->MoreGames();
  });
}

// Objects free their memory as they end and the content tables stay loaded for the run, so
// there is no collector to run and no asset cache to purge.
void AdsManager::Unload_Resources() {}

}  // namespace furlong::services
