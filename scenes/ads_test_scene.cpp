/*
 * Lays out a panel of buttons for trying out the ads and then creates the services behind them.
 * BuildPanel makes the VelAdsTest component and a Grid that places each button and attaches its
 * handler. Most handlers reach the component through a Ref, while the last row calls the ad
 * managers directly. The panel is built before the services, so those last handlers look for their
 * manager when pressed and not while the scene is being built.
 */
#include "scenes/ads_test_scene.h"

#include <functional>
#include <string>

#include "game/services/adds_calling.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/app_lovin_ads_manager.h"
#include "game/services/ads/native_ads_controller.h"
#include "game/services/ads/vel_ads_test.h"
#include "game/services/analytics/web_analytics_hits.h"
#include "scenes/ad_service_objects.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using namespace ui;
using furlong::services::VelAdsTest;

// The left of the canvas stays clear for the native unit's card.
constexpr float kLeft = 340;
// Three columns and two gaps make 3 * 290 + 2 * 15 = 900, so the grid runs from 340 to 1240,
// inside the title's width of 1280.
constexpr float kColumnWidth = 290;
constexpr float kGap = 15;
constexpr float kTop = 110;
// The distance from one row to the next. A button is 12 less, so 50 high, and the sixth row ends
// at 110 + 5 * 62 + 50 = 470, above the native area at 500.
constexpr float kRowHeight = 62;

// Holds plain references, so it must not outlive the scene or panel. BuildPanel uses it as a local
// and lets it go.
struct Grid {
  engine::Scene& scene;
  engine::GameObject& panel;

  engine::Button& Add(int column, int row, std::string name, std::string caption,
                      std::function<void()> press) {
    // Columns and rows count from zero: column 2, row 1 lands at x = 340 + 2 * 305 = 950 and y =
    // 110 + 62 = 172.
    auto& button = MakeButton(scene, &panel, std::move(name),
                              TopLeft(kLeft + column * (kColumnWidth + kGap),
                                      kTop + row * kRowHeight, kColumnWidth, kRowHeight - 12),
                              std::move(caption));
    button.onClick.AddListener(std::move(press));
    return button;
  }
};

// Each button runs one operation of the panel; a press after the panel is gone does nothing.
std::function<void()> On(VelAdsTest& panel, void (VelAdsTest::*operation)()) {
  // The member pointer is captured beside the Ref, so one helper serves any operation that takes
  // no argument and returns nothing.
  return [target = engine::Ref<VelAdsTest>(panel), operation] {
    if (target) (target.get()->*operation)();
  };
}

// Separate from On because ToggleBanner needs an argument. The buttons pass 1 for the top banner,
// 2 for the smart one and 0 for none.
std::function<void()> Banner(VelAdsTest& panel, int choice) {
  return [target = engine::Ref<VelAdsTest>(panel), choice] {
    if (target) target->ToggleBanner(choice);
  };
}

void BuildNativeArea(engine::Scene& scene, engine::GameObject& panel, VelAdsTest& test) {
  auto& area = Panel(scene, &panel, "nativeAdsArea",
                     TopLeft(kLeft, 500, 3 * kColumnWidth + 2 * kGap, 110), theme::kPanel, false);
  area.AddComponent<furlong::services::NativeAdsController>();
  Text(scene, &area, "nativeAdsAreaText", Fill(), "Native ad test area", 26);
  // The area starts hidden with its text and controller already in place. The test component keeps
  // the object, and the "Native area" button calls its toggle.
  area.SetActive(false);
  test.NativeAdsController = &area;
}

void BuildPanel(engine::Scene& scene) {
  auto& panel = Panel(scene, nullptr, "adsTestPanel", Fill(), theme::kBackdrop, true);
  panel.AddComponent<furlong::services::VelAdsMenuItem>();
  auto& test = panel.AddComponent<VelAdsTest>();
  Text(scene, &panel, "adsTestTitle", TopLeft(0, 20, 1280, 60), "Ads Test", 44, theme::kLightText);
  Grid grid{scene, panel};
  test.ShowTopBanner = &grid.Add(0, 0, "ShowTopBanner", "Top banner", Banner(test, 1));
  test.ShowSmartBanner = &grid.Add(1, 0, "ShowSmartBanner", "Smart banner", Banner(test, 2));
  test.DisableBanner = &grid.Add(2, 0, "DisableBanner", "No banner", Banner(test, 0));
  test.AppOpenButton =
      &grid.Add(0, 1, "AppOpenButton", "App open", On(test, &VelAdsTest::ToggleAppOpenID));
  test.BannerButton =
      &grid.Add(1, 1, "BannerButton", "Banner id", On(test, &VelAdsTest::ToggleBannerID));
  test.NativeButton =
      &grid.Add(2, 1, "NativeButton", "Native id", On(test, &VelAdsTest::ToggleNativeBannerID));
  test.InterstitialButton = &grid.Add(0, 2, "InterstitialButton", "Interstitial id",
                                      On(test, &VelAdsTest::ToggleInterstitialID));
  test.RewardedButton =
      &grid.Add(1, 2, "RewardedButton", "Rewarded id", On(test, &VelAdsTest::ToggleRewardedID));
  // From here on the buttons are not stored in the test component, as their listeners are all they
  // need.
  grid.Add(2, 2, "loggerButton", "Debug lines", On(test, &VelAdsTest::ToggleAdmobLogger));
  grid.Add(0, 3, "removeAdsButton", "Remove ads", On(test, &VelAdsTest::RemoveAds));
  grid.Add(1, 3, "revertRemoveAdsButton", "Restore ads", On(test, &VelAdsTest::RevertRemoveAds));
  grid.Add(2, 3, "showInhouseButton", "In-house banner", On(test, &VelAdsTest::ShowInhouse));
  grid.Add(0, 4, "nativeAreaButton", "Native area",
           On(test, &VelAdsTest::ToggleNativeAdsController));
  grid.Add(1, 4, "rateUsButton", "Rate us", On(test, &VelAdsTest::RateUs));
  // Requests as a screen makes them, to see the policy and the waterfall at work.
  grid.Add(0, 5, "interstitialAdButton", "Show interstitial",
           [] { furlong::services::AdsManager::Interstitial_Ad(); });
  grid.Add(1, 5, "rewardedAdButton", "Show rewarded",
           [] { furlong::services::AdsManager::Rewarded_Ad(); });
  grid.Add(2, 5, "debuggerButton", "Mediation debugger", [] {
    // The manager is fetched at each press and may be null, in which case the press does nothing.
    if (auto* manager = furlong::services::AppLovinAdsManager::Instance()) manager->OpenDebugger();
  });
  BuildNativeArea(scene, panel, test);
}

// Started on its own, the scene brings the services the first scene would have made; after
// the first scene these copies stand down.
void BuildServices(engine::Scene& scene) {
  using namespace furlong::services;
  scene.CreateObject("AddsCalling").AddComponent<AddsCalling>();
  // The same component is added to two objects, and only the role tells them apart.
  scene.CreateObject("WebAnalyticsHits").AddComponent<WebAnalyticsHits>(HitRole::Main);
  scene.CreateObject("CrossPromoWebAnalyticsHits")
      .AddComponent<WebAnalyticsHits>(HitRole::CrossPromotion);
  BuildAdServiceObjects(scene);
}

}  // namespace

void BuildAdsTest(engine::Scene& scene) {
  BuildPanel(scene);
  BuildServices(scene);
}

}  // namespace scenes
