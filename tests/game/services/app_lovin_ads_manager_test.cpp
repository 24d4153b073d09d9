/*
 * Drives the mediation manager over a simulated ad network and checks how it loads, shows and
 * reloads ads and when the in-house units stand in for them. The fixture's network fills nothing,
 * so a test raises the fill rate or calls MakeReady when it wants an ad. Results arrive over later
 * frames, which is why checks follow Frames or Seconds. Two shared values run through the cases:
 * canShowAppOpen, which a displayed ad clears and a delayed reload restores, and the kShowAds
 * preference, which must be 1 for the big unit to come up on focus.
 */
#include "game/services/ads/app_lovin_ads_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "game/services/add_ids.h"
#include "tests/game/services/ads_fixture.h"

namespace furlong::services {
namespace {

using engine::sdk::AdFormat;
using engine::sdk::AdUnitState;

using AdMediationManager = AdsTest;

// StartServices has already run three frames, enough for a network with zero start and load times
// to become ready and receive one request per format.
TEST_F(AdMediationManager, StartsTheSdkWithTheSettingsIdsAndLoadsBothAdsOnceItIsReady) {
  StartServices();
  EXPECT_TRUE(sdk().IsInitialized());
  EXPECT_EQ(manager().adUnitId, AddIds::AppLovinInterstitialId);
  EXPECT_EQ(manager().RewardedadUnitId, AddIds::AppLovinRVId);
  EXPECT_FALSE(manager().adUnitId.empty());
  EXPECT_EQ(sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests, 1);
  EXPECT_EQ(sdk().Status(AdFormat::Rewarded, manager().RewardedadUnitId).loadRequests, 1);
  EXPECT_TRUE(manager().canShowAppOpen);
}

TEST_F(AdMediationManager, WithoutAnSdkKeyNothingLoadsAndRequestsFallBack) {
  // Replaces the whole file written by the fixture, adNetwork block included, so it has to come
  // before StartServices.
  engine::WriteFileAtomic(folder.Path() / "services.json", R"({"ApplovinSdkKey": ""})");
  StartServices();
  Stock(unit(&IH_AdsManager::InHouseAd), {"com.maker.one"});
  SetPref(progress::kShowAds, 1);
  EXPECT_FALSE(sdk().IsInitialized());
  EXPECT_EQ(sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests, 0);
  ads().ShowAds();
  EXPECT_TRUE(Showing(&IH_AdsManager::InHouseAd));
}

// The second LoadAds comes at 0.5 s and starts the one-second wait afresh. At 1.2 s the first wait
// would have ended, but only 0.7 s of the second has passed; another 0.4 s makes it 1.1 s and the
// load happens.
TEST_F(AdMediationManager, AReloadRestartedWhileWaitingLoadsOnceAfterTheLastRestart) {
  StartServices();
  const int loads = sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests;
  // Cleared by hand so that the later true value can only come from the reload.
  manager().canShowAppOpen = false;
  manager().LoadAds();
  Seconds(0.5);
  manager().LoadAds();
  Seconds(0.7);
  EXPECT_EQ(sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests, loads);
  EXPECT_FALSE(manager().canShowAppOpen);
  Seconds(0.4);
  EXPECT_EQ(sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests, loads + 1);
  // The interstitial count serves as the baseline here too, because both formats start with one
  // request.
  EXPECT_EQ(sdk().Status(AdFormat::Rewarded, manager().RewardedadUnitId).loadRequests, loads + 1);
  EXPECT_TRUE(manager().canShowAppOpen);
  // Leaves time for a leftover first wait to fire, which would show as a second extra request.
  Seconds(2);
  EXPECT_EQ(sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests, loads + 1);
}

TEST_F(AdMediationManager, TheReloadWaitsGameTime) {
  StartServices();
  const int loads = sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests;
  // With game time stopped, three seconds of frames do not advance the wait; it needs its full
  // second once the scale is back at 1.
  world.clock().timeScale = 0;
  manager().LoadAds();
  Seconds(3);
  EXPECT_EQ(sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests, loads);
  world.clock().timeScale = 1;
  Seconds(1.1);
  EXPECT_EQ(sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests, loads + 1);
}

// Loading and displaying are separate events: only the display takes the big unit down and
// withdraws the app-open permission.
TEST_F(AdMediationManager, ALoadLeavesTheBigUnitUpButADisplayedAdHidesIt) {
  StartServices();
  StockEveryUnit();
  SetPref(progress::kShowAds, 1);
  ads().ShowAppOpenAd();
  ASSERT_TRUE(Showing(&IH_AdsManager::Big));

  MakeReady(AdFormat::Interstitial);
  EXPECT_TRUE(manager().isInterstitialLoaded());
  EXPECT_TRUE(Showing(&IH_AdsManager::Big));
  EXPECT_TRUE(manager().canShowAppOpen);

  manager().ShowInterstitial();
  Frames(1);
  EXPECT_FALSE(Showing(&IH_AdsManager::Big));
  EXPECT_FALSE(manager().canShowAppOpen);
}

// After a network ad, the permission comes back only with the reload, a second after it closed.
TEST_F(AdMediationManager, AClosedAdReloadsAndAllowsTheAppOpenUnitASecondLater) {
  StartServices();
  MakeReady(AdFormat::Rewarded);
  // Counted after MakeReady, which makes a load request of its own.
  const int loads = sdk().Status(AdFormat::Rewarded, manager().RewardedadUnitId).loadRequests;
  manager().ShowRewardedAd();
  Frames(1);
  CloseNetworkAd();
  EXPECT_FALSE(manager().canShowAppOpen);
  // CloseNetworkAd has already waited for the close button, so this time counts from the click:
  // 0.9 s is too early, 1.1 s is enough.
  Seconds(0.9);
  EXPECT_FALSE(manager().canShowAppOpen);
  Seconds(0.2);
  EXPECT_TRUE(manager().canShowAppOpen);
  EXPECT_EQ(sdk().Status(AdFormat::Rewarded, manager().RewardedadUnitId).loadRequests, loads + 1);
}

TEST_F(AdMediationManager, AnAdThatFailsToDisplayReloads) {
  StartServices();
  MakeReady(AdFormat::Interstitial);
  const int loads = sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests;
  // Set after the ad has loaded, so the failure comes at display and not at load.
  sdk().settings.displayFailureRate = 1;
  const engine::LogCapture log;
  manager().ShowInterstitial();
  Frames(1);
  EXPECT_TRUE(log.Contains("AdError(code -4205: The ad failed to display)"));
  Seconds(1.1);
  EXPECT_EQ(sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests, loads + 1);
}

TEST_F(AdMediationManager, FocusHidesTheBigUnitAndARegainShowsItAgainWithANewApp) {
  StartServices();
  Stock(unit(&IH_AdsManager::Big), {"com.maker.one", "com.maker.two"});
  SetPref(progress::kShowAds, 1);
  // Each showing draws one index: 0 picks the first app, and 1 picks the second when focus
  // returns.
  world.random().ScriptInts({0, 1});
  ads().ShowAppOpenAd();
  const std::string first = unit(&IH_AdsManager::Big).PromoImage->texture;

  world.SetFocus(false);
  EXPECT_FALSE(Showing(&IH_AdsManager::Big));
  world.SetFocus(true);
  EXPECT_TRUE(Showing(&IH_AdsManager::Big));
  EXPECT_NE(unit(&IH_AdsManager::Big).PromoImage->texture, first);
}

// The rows change one condition at a time from the first, which shows the unit. A kShowAds of 2
// blocks it just as 0 does, so the value must equal 1.
TEST_F(AdMediationManager, FocusRaisesTheBigUnitOnlyWithThePermissionAndArmedAds) {
  const struct {
    bool permission;
    int32_t showAds;
    int32_t adspur;
    bool shown;
  } cases[] = {{true, 1, 0, true},
               {false, 1, 0, false},
               {true, 0, 0, false},
               {true, 2, 0, false},
               {true, 1, 1, false}};
  StartServices();
  StockEveryUnit();
  for (const auto& c : cases) {
    manager().AppOpenState(c.permission);
    SetPref(progress::kShowAds, c.showAds);
    SetPref(progress::kAdspur, c.adspur);
    world.SetFocus(true);
    EXPECT_EQ(Showing(&IH_AdsManager::Big), c.shown) << c.permission << c.showAds << c.adspur;
    // Losing focus hides the unit, so a row that showed it does not leave it up for the next.
    world.SetFocus(false);
  }
}

TEST_F(AdMediationManager, AFailedNetworkBannerIsReplacedByTheInHouseOneAndALoadedOneHidesIt) {
  StartServices({.banner = Adds::BannerType::SmartBanner});
  StockEveryUnit();
  manager().bannerAdUnitId = "banner";
  // The fill rate is still 0, so this request fails. The in-house banner follows after a short
  // delay, not in the frames of the failure itself.
  manager().ShowBanner();
  Frames(2);
  EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));
  Seconds(0.15);
  EXPECT_TRUE(Showing(&IH_AdsManager::SmartBanner));

  sdk().settings.fillRate = 1;
  const engine::LogCapture log;
  manager().ShowBanner();
  EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));
  // Falls between the network banner's request and its load, so the load has the last word on the
  // in-house banner.
  ads().ShowBanner();
  Frames(2);
  EXPECT_TRUE(log.Contains("Loaded Banner"));
  EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));
  EXPECT_TRUE(sdk().Status(AdFormat::Banner, manager().bannerAdUnitId).visible);
}

TEST_F(AdMediationManager, AFailedRectangleIsReplacedByTheNativeUnit) {
  StartServices();
  StockEveryUnit();
  manager().mrecAdUnitId = "mrec";
  manager().ShowNativeBanner();
  // The status turns true with the request, before any result; a failed load sets it back to
  // false.
  EXPECT_TRUE(manager().NativeStatus());
  Frames(2);
  EXPECT_FALSE(manager().NativeStatus());
  Seconds(0.15);
  EXPECT_TRUE(Showing(&IH_AdsManager::Native));

  sdk().settings.fillRate = 1;
  manager().ShowNativeBanner();
  Frames(2);
  EXPECT_FALSE(Showing(&IH_AdsManager::Native));
  EXPECT_TRUE(manager().NativeStatus());
  manager().HideNativeBanner();
  Frames(1);
  EXPECT_FALSE(manager().NativeStatus());
  EXPECT_FALSE(sdk().Status(AdFormat::MRec, manager().mrecAdUnitId).visible);
}

TEST_F(AdMediationManager, TheNetworkBannerWithoutAUnitIdNeverLoads) {
  StartServices();
  // Full fill rules out an empty network as the cause of the failed state.
  sdk().settings.fillRate = 1;
  manager().ShowBanner();
  Frames(2);
  EXPECT_EQ(sdk().Status(AdFormat::Banner, "").state, AdUnitState::Failed);
}

TEST_F(AdMediationManager, BannerHandlersRunOncePerEventHoweverOftenTheBannerIsShown) {
  StartServices();
  sdk().settings.fillRate = 1;
  manager().bannerAdUnitId = "banner";
  // Both calls come before a frame runs. Handlers added again on the second call would write the
  // line twice for one load.
  manager().ShowBanner();
  manager().ShowBanner();
  const engine::LogCapture log;
  Frames(2);
  EXPECT_EQ(CountLines(log, "Loaded Banner"), 1);
}

TEST_F(AdMediationManager, ShowDebugGatesOnlyItsOwnLines) {
  for (const bool showDebug : {false, true}) {
    // Opened before the world is built, so that it catches the start-up lines.
    const engine::LogCapture log;
    testing_support::TempFolder run;
    engine::WriteFileAtomic(
        run.Path() / "services.json",
        R"({"adNetwork": {"initSeconds": 0, "fillRate": 1, "loadSeconds": 0}})");
    // A world per pass is needed because ShowDebug must be set while the scene is built, before
    // the manager starts. StartServices is not called here, so Instance() yields this world's
    // manager.
    engine::World fresh(engine::WorldSettings{.dataFolder = run.Path()});
    fresh.RegisterScene("Splash", [showDebug](engine::Scene& scene) {
      auto& services = scene.CreateObject("Services");
      services.AddComponent<AddsCalling>();
      services.AddComponent<AppLovinAdsManager>().ShowDebug = showDebug;
    });
    fresh.LoadScene("Splash");
    for (int i = 0; i < 4; ++i) fresh.Frame(kFrame);
    auto& freshManager = *AppLovinAdsManager::Instance();
    freshManager.bannerAdUnitId = "banner";
    freshManager.mrecAdUnitId = "mrec";
    freshManager.ShowBanner();
    freshManager.ShowNativeBanner();
    for (int i = 0; i < 3; ++i) fresh.Frame(kFrame);
    freshManager.sdk()->ShowInterstitial("no such unit");
    for (int i = 0; i < 3; ++i) fresh.Frame(kFrame);

    // Only these two lines follow the switch; the other load lines and the display error appear
    // with it on or off.
    EXPECT_EQ(log.Contains("Initializing"), showDebug);
    EXPECT_EQ(log.Contains("Loaded MREC"), showDebug);
    for (const char* line : {"Loaded Inter", "Loaded Rewarded", "Loaded Banner"})
      EXPECT_TRUE(log.Contains(line)) << line << " " << showDebug;
    EXPECT_TRUE(log.Contains("AdError(code -24: Ad not ready)")) << showDebug;
  }
}

}  // namespace
}  // namespace furlong::services
