/*
 * Connects test buttons to the state the ad code reads: prefs for the banner kind, the app-open
 * switch and the remove-ads flag, AddIds for the full-screen unit ids, and the manager's
 * ShowDebug. Start colours the app-open and banner buttons from the prefs, while the other toggles
 * keep their state in this component's fields.
 */
#include "game/services/ads/vel_ads_test.h"

#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/services/add_ids.h"
#include "game/services/adds_calling.h"
#include "game/services/ads/adds.h"
#include "game/services/ads/app_lovin_ads_manager.h"
#include "game/services/promo/ih_ads_manager.h"
#include "game/services/promo/store_page_opener.h"
#include "game/services/service_settings.h"

namespace furlong::services {
namespace {

// A button that is not assigned is skipped. Hover gets the same colour, so pointing at a button
// does not hide its state.
void Colour(const engine::Ref<engine::Button>& button, engine::Color colour) {
  if (!button) return;
  button->colors.normal = colour;
  button->colors.hover = colour;
}

engine::Color StateColour(bool on) {
  return on ? VelAdsTest::kOn : VelAdsTest::kOff;
}

// Flips the state and returns what it was before.
bool Flip(bool& state) {
  const bool was = state;
  state = !state;
  return was;
}

}  // namespace

void VelAdsTest::Start() {
  CheckAOstatus();
  CheckBannerStatus();
}

void VelAdsTest::CheckAOstatus() {
  // The key works in reverse: 1 shows red, and any other value shows green.
  Colour(AppOpenButton, StateColour(progress::Read(world().prefs(), progress::kToggleAO) != 1));
}

void VelAdsTest::CheckBannerStatus() {
  const int32_t choice = progress::Read(world().prefs(), progress::kBanner);
  // Also keeps the index into kKinds within 0 to 2.
  if (choice < 0 || choice > 2) return;
  constexpr Adds::BannerType kKinds[] = {Adds::BannerType::None, Adds::BannerType::TopBanner,
                                         Adds::BannerType::SmartBanner};
  if (Adds* adds = Adds::Instance()) adds->Banner = kKinds[choice];
  // One button at most turns green: choice 2 sets SmartBanner, colours ShowSmartBanner green and
  // the other two red.
  Colour(DisableBanner, StateColour(choice == 0));
  Colour(ShowTopBanner, StateColour(choice == 1));
  Colour(ShowSmartBanner, StateColour(choice == 2));
}

void VelAdsTest::ToggleBanner(int i) {
  // Saved first, because CheckBannerStatus reads the choice back from the prefs.
  progress::Write(world().prefs(), progress::kBanner, i);
  CheckBannerStatus();
}

void VelAdsTest::ToggleAppOpenID() {
  engine::Prefs& prefs = world().prefs();
  const bool wasSet = progress::Read(prefs, progress::kToggleAO) != 0;
  progress::Write(prefs, progress::kToggleAO, wasSet ? 0 : 1);
  // The old value gives the new colour because the key is reversed: from 0 it writes 1 and shows
  // red, from 1 it writes 0 and shows green.
  Colour(AppOpenButton, StateColour(wasSet));
}

void VelAdsTest::ToggleBannerID() {
  Colour(BannerButton, StateColour(!Flip(BannerState)));
}

void VelAdsTest::ToggleNativeBannerID() {
  Colour(NativeButton, StateColour(!Flip(NativeState)));
}

void VelAdsTest::ToggleInterstitialID() {
  const bool was = Flip(InterstitialState);
  Colour(InterstitialButton, StateColour(!was));
  // The manager takes this value when its GetIds runs.
  AddIds::AppLovinInterstitialId = was ? "" : ServiceSettings::networkTestInterstitialId;
}

void VelAdsTest::ToggleRewardedID() {
  const bool was = Flip(RewardedState);
  Colour(RewardedButton, StateColour(!was));
  AddIds::AppLovinRVId = was ? "" : ServiceSettings::networkTestRewardedId;
}

void VelAdsTest::ToggleNativeAdsController() {
  const bool was = Flip(NativeAdsControllerState);
  // was holds the state before the flip, so the first press, from false, activates the area.
  if (NativeAdsController) NativeAdsController->SetActive(!was);
}

void VelAdsTest::ToggleAdmobLogger() {
  Flip(AdmobLoggerState);
  if (auto* manager = AppLovinAdsManager::Instance()) manager->ShowDebug = AdmobLoggerState;
}

void VelAdsTest::RemoveAds() {
  if (auto* ads = AddsCalling::Instance()) ads->RemoveAdds();
}

void VelAdsTest::RevertRemoveAds() {
  // Zero is the one value AdsRemoved reads as "not removed". This changes the flag only and shows
  // no ad by itself.
  progress::Write(world().prefs(), progress::kAdspur, 0);
}

// Tests neither the remove-ads flag nor the banner kind here, unlike TimelineAdsController.
void VelAdsTest::ShowInhouse() {
  ShowInHouse(&IH_AdsManager::SmartBanner);
}

void VelAdsTest::RateUs() {
  if (auto* opener = StorePageOpener::Instance()) opener->OpenAppPage(AddIds::Package);
}

}  // namespace furlong::services
