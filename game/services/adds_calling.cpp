#include "game/services/adds_calling.h"

#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/progress/pref_keys.h"
#include "game/services/add_ids.h"
#include "game/services/service_instance.h"

namespace furlong::services {

void AddsCalling::Awake() {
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
}

// The ad policy and the units behind these operations are not built yet; each only says that it
// was asked.
void AddsCalling::ShowAds() {
  engine::Log("AddsCalling.ShowAds()");
}
void AddsCalling::ShowRewardedAds() {
  engine::Log("AddsCalling.ShowRewardedAds()");
}
void AddsCalling::ShowInAppsAdds() {
  engine::Log("AddsCalling.ShowInAppsAdds()");
}
void AddsCalling::ShowBanner() {
  engine::Log("AddsCalling.ShowBanner()");
}
void AddsCalling::ShowNativeAd() {
  engine::Log("AddsCalling.ShowNativeAd()");
}
void AddsCalling::ShowAppOpenAd() {
  engine::Log("AddsCalling.ShowAppOpenAd()");
}
void AddsCalling::ShowRating() {
  engine::Log("AddsCalling.ShowRating()");
}
void AddsCalling::MoreGames() {
  engine::Log("AddsCalling.MoreGames()");
}
void AddsCalling::RemoveAdds() {
  engine::Log("AddsCalling.RemoveAdds()");
}
void AddsCalling::GoogleAnalytic(std::string_view text) {
  engine::Log("AddsCalling.GoogleAnalytic(" + std::string(text) + ")");
}

bool AddsCalling::NoAdsPurchased() const {
  return progress::Read(world().prefs(), progress::kAdspur) != 0;
}

bool AddsCalling::CanShowAd() const {
  return progress::Read(world().prefs(), progress::kShowAds) != 0;
}

}  // namespace furlong::services
