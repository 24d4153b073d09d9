/*
 * Checks when the ad facade lets a request through, which ad it picks and what it reports.
 * Requests meet the gates first: the prefs for armed and removed ads and, under P50, the
 * alternation. A request that passes runs a waterfall through the network's ads and falls back to
 * the in-house unit. The results are read from the simulated network, the units on screen and the
 * hits in the log. Prefs set before StartServices go through the start-up, which rewrites some of
 * them; prefs set later act on the next request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "game/services/ads/levels_ads_handler.h"
#include "tests/game/services/ads_fixture.h"

namespace furlong::services {
namespace {

using engine::sdk::AdFormat;
using progress::kAdspur;
using progress::kLessAds;
using progress::kShowAds;

// Sent when a waterfall finds no network ad ready, even if the in-house unit then stays hidden, so
// with nothing loaded it marks each run.
const std::string kAllFailed = Hit("All_Ads_Failed");

using AdPolicy = AdsTest;

TEST_F(AdPolicy, OnAFreshInstallTheFirstRequestOnlyArmsAdsAndTheSecondShowsOne) {
  StartServices();
  StockEveryUnit();
  // An interstitial is ready from the outset, so the empty first result can only come from ads not
  // being armed yet.
  MakeReady(AdFormat::Interstitial);
  const engine::LogCapture log;

  ads().ShowAds();
  Frames(1);
  EXPECT_EQ(Pref(kShowAds), 1);
  EXPECT_EQ(NetworkAdShowing(), "");
  EXPECT_FALSE(Showing(&IH_AdsManager::InHouseAd));
  EXPECT_TRUE(log.Lines().empty());

  ads().ShowAds();
  Frames(1);
  EXPECT_EQ(NetworkAdShowing(), "Interstitial");
}

// Under P50, whether each request ran the waterfall: none is ready, so each that ran fell back.
std::vector<bool> RanWaterfall(int requests, const engine::LogCapture& log) {
  std::vector<bool> ran;
  for (int i = 0; i < requests; ++i) {
    // The log keeps the hits of all requests so far, so the count is compared around each call to
    // single out its own.
    const int before = CountLines(log, kAllFailed);
    // Reached through Instance because the second start-up puts another facade in place.
    AddsCalling::Instance()->ShowAds();
    ran.push_back(CountLines(log, kAllFailed) > before);
  }
  return ran;
}

TEST_F(AdPolicy, UnderP50RequestsAlternateFromAShownOneAndAStartUpResetsThat) {
  SetPref(kShowAds, 1);
  StartServices({.percentage = Adds::AdsPercentage::P50});
  const engine::LogCapture log;
  EXPECT_EQ(RanWaterfall(5, log), (std::vector<bool>{true, false, true, false, true}));
  // The flag turns with each request: a shown one leaves 1 and a skipped one 0, so five requests
  // end at 1.
  EXPECT_EQ(Pref(kLessAds), 1);

  // The next run starts from a shown request again, although this one ended on a shown one.
  world.Destroy(AddsCalling::Instance()->gameObject());
  world.Destroy(IH_AdsManager::Instance()->gameObject());
  Frames(1);
  StartServices({.percentage = Adds::AdsPercentage::P50});
  // Without this reset the 1 left by the first run would make the next run skip its first request.
  EXPECT_EQ(Pref(kLessAds), 0);
  EXPECT_EQ(RanWaterfall(2, log), (std::vector<bool>{true, false}));
}

TEST_F(AdPolicy, UnderP100EveryArmedRequestRunsTheWaterfall) {
  SetPref(kShowAds, 1);
  StartServices();
  const engine::LogCapture log;
  EXPECT_EQ(RanWaterfall(3, log), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Pref(kLessAds), 0);
}

TEST_F(AdPolicy, RemovedAdsSilenceEverythingButARewardedNetworkAd) {
  // Two values, because ads count as removed for more than just 1.
  for (const int32_t adspur : {1, 2}) {
    SetPref(kShowAds, 1);
    SetPref(kAdspur, adspur);
    StartServices({.banner = Adds::BannerType::TopBanner});
    StockEveryUnit();
    MakeReady(AdFormat::Interstitial);
    MakeReady(AdFormat::Rewarded);
    const engine::LogCapture log;

    ads().ShowAds();
    ads().ShowInAppsAdds();
    ads().ShowBanner();
    ads().ShowNativeAd();
    ads().ShowAppOpenAd();
    Frames(1);
    EXPECT_EQ(NetworkAdShowing(), "") << adspur;
    for (auto role : {&IH_AdsManager::Big, &IH_AdsManager::Native, &IH_AdsManager::TopBanner,
                      &IH_AdsManager::InHouseAd})
      EXPECT_FALSE(Showing(role)) << adspur;
    // Not even a failure is sent, so these requests end before the waterfall and do not fall
    // through it.
    EXPECT_TRUE(log.Lines().empty()) << adspur;

    // A rewarded request passes the removal gate while a network ad is ready. Closing that ad
    // afterwards clears the screen for the next value.
    ads().ShowRewardedAds();
    Frames(1);
    EXPECT_EQ(NetworkAdShowing(), "Rewarded video") << adspur;
    CloseNetworkAd();
  }
}

TEST_F(AdPolicy, RemovedAdsStillLeaveTheRewardedFallBackEmpty) {
  SetPref(kAdspur, 1);
  StartServices();
  StockEveryUnit();
  const engine::LogCapture log;
  // No network ad is ready, so the waterfall runs to its end and sends the failure, but removed
  // ads keep the in-house unit hidden.
  ads().ShowRewardedAds();
  EXPECT_FALSE(Showing(&IH_AdsManager::InHouseAd));
  EXPECT_TRUE(log.Contains(kAllFailed));
}

// Each tier of both waterfalls: what shows, what is sent, and the app-open permission after.
TEST_F(AdPolicy, EachWaterfallTierShowsItsAdAndSendsItsText) {
  // An empty text means that the first tier had an ad and nothing was sent. In the second row the
  // interstitial is missing, so the rewarded video shows and AppLovinIntAds_Failed is sent. When
  // both are missing only All_Ads_Failed goes out, without the text of the tier before it.
  const struct {
    bool rewardedRequest;
    bool interstitialReady;
    bool rewardedReady;
    const char* shown;
    const char* text;
    bool canShowAppOpen;
  } cases[] = {
      {false, true, true, "Interstitial", "", false},
      {false, false, true, "Rewarded video", "AppLovinIntAds_Failed", false},
      {false, false, false, "in-house", "All_Ads_Failed", true},
      {true, true, true, "Rewarded video", "", false},
      {true, true, false, "Interstitial", "AppLovinRVAds_Failed", false},
      {true, false, false, "in-house", "All_Ads_Failed", true},
  };
  // Armed beforehand, so that the first row's request is not spent on arming.
  SetPref(kShowAds, 1);
  StartServices();
  // A single app in stock makes the title in the hit predictable.
  Stock(unit(&IH_AdsManager::InHouseAd), {"com.maker.one"});
  for (const auto& c : cases) {
    if (c.interstitialReady) MakeReady(AdFormat::Interstitial);
    if (c.rewardedReady) MakeReady(AdFormat::Rewarded);
    // The counter grows over all rows, so only the difference from here on says whether this row
    // asked for a reload.
    const int loadsBefore = sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests;
    const engine::LogCapture log;

    if (c.rewardedRequest)
      ads().ShowRewardedAds();
    else
      ads().ShowAds();
    const std::string label =
        std::string(c.rewardedRequest ? "rewarded " : "interstitial ") + c.shown;

    EXPECT_EQ(manager().canShowAppOpen, c.canShowAppOpen) << label;
    // The in-house unit reports the app it shows before the facade reports the fall-back.
    const bool inHouse = std::string(c.shown) == "in-house";
    std::vector<std::string> sent;
    if (inHouse) sent.push_back(Hit("Title of com.maker.one"));
    if (*c.text) sent.push_back(Hit(c.text));
    std::vector<std::string> lines;
    // Keeps only the lines that begin as a hit does. Comparing the whole list then checks the
    // number and order of the hits, so an extra one fails too.
    for (const auto& line : log.Lines())
      if (line.text.starts_with(Hit(""))) lines.push_back(line.text);
    EXPECT_EQ(lines, sent) << label;
    Frames(1);
    EXPECT_EQ(Showing(&IH_AdsManager::InHouseAd), inHouse) << label;
    EXPECT_EQ(NetworkAdShowing(), inHouse ? "" : c.shown) << label;

    if (inHouse) {
      // The reload waits one second of game time, then asks for both ads again.
      Seconds(1.1);
      EXPECT_EQ(sdk().Status(AdFormat::Interstitial, manager().adUnitId).loadRequests,
                loadsBefore + 1)
          << label;
      unit(&IH_AdsManager::InHouseAd).HideInhouseAd();
    } else {
      CloseNetworkAd();
      Seconds(1.1);
    }
    // Whatever the earlier case left loaded is used up before the next one.
    for (int i = 0; i < 2; ++i) {
      // The first row, for instance, shows the interstitial and leaves the rewarded ad loaded. An
      // ad left over like that would show in a row that expects the in-house unit.
      if (manager().isInterstitialLoaded()) manager().ShowInterstitial();
      if (manager().isRewardedLoaded()) manager().ShowRewardedAd();
      Frames(1);
      if (sdk().fullScreenAdShowing()) CloseNetworkAd();
      Frames(2);
    }
  }
}

TEST_F(AdPolicy, AStartUpArmsAdsThatWereArmedOrEnabledAndRewritesShowAdsToOne) {
  // Stored values of 1 and 2 both end as 1, while 0 and -3 stay as they are. From 0, only an
  // enabled value of exactly 1 arms ads; 2 does not.
  const struct {
    int32_t showAds;
    int32_t adsEnabled;
    int32_t after;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 1}, {-3, 0, -3}, {0, 1, 1}, {0, 2, 0}};
  for (const auto& c : cases) {
    testing_support::TempFolder run;
    // A world and folder for each row, so that no prefs or running services carry over.
    engine::World fresh(engine::WorldSettings{.dataFolder = run.Path()});
    progress::Write(fresh.prefs(), kShowAds, c.showAds);
    progress::Write(fresh.prefs(), progress::kAdsEnabled, c.adsEnabled);
    // Starts at 1 so that the reset to 0 is visible in every row, also where ads stay unarmed.
    progress::Write(fresh.prefs(), kLessAds, 1);
    fresh.CreateObject("Services").AddComponent<Adds>();
    fresh.Frame(kFrame);
    EXPECT_EQ(progress::Read(fresh.prefs(), kShowAds), c.after) << c.showAds << " " << c.adsEnabled;
    EXPECT_EQ(progress::Read(fresh.prefs(), kLessAds), 0);
    EXPECT_TRUE(fresh.clock().screenNeverSleeps);
  }
}

TEST_F(AdPolicy, TheStartUpShowsTheBannerAfterSevenSecondsAndTheAppOpenUnitTwoLater) {
  // The app-open unit shows only at exactly 1. It appears here because the start-up has rewritten
  // this 2 to 1 by then.
  SetPref(kShowAds, 2);
  StartServices({.banner = Adds::BannerType::TopBanner});
  StockEveryUnit();
  // The checks fall at 6.8, 7.2 and 9.2 seconds, on either side of the banner's 7 and just after
  // the app-open unit's 9.
  Seconds(6.8);
  EXPECT_FALSE(Showing(&IH_AdsManager::TopBanner));
  Seconds(0.4);
  EXPECT_TRUE(Showing(&IH_AdsManager::TopBanner));
  EXPECT_FALSE(Showing(&IH_AdsManager::Big));
  Seconds(2);
  EXPECT_TRUE(Showing(&IH_AdsManager::Big));
}

TEST_F(AdPolicy, TheAppOpenUnitNeedsShowAdsToBeExactlyOne) {
  const struct {
    int32_t showAds;
    bool shown;
  } cases[] = {{0, false}, {1, true}, {2, false}};
  StartServices();
  StockEveryUnit();
  for (const auto& c : cases) {
    // Written after the start-up, so nothing turns the 2 into 1 and the unit stays hidden.
    SetPref(kShowAds, c.showAds);
    ads().ShowAppOpenAd();
    EXPECT_EQ(Showing(&IH_AdsManager::Big), c.shown) << c.showAds;
    // Clears the screen, since an ad left from the row with 1 would make the row with 2 fail.
    unit(&IH_AdsManager::Big).HideInhouseAd();
  }
}

TEST_F(AdPolicy, TheBannerKindPicksTheInHouseBannerAndNoneShowsNothing) {
  const struct {
    Adds::BannerType kind;
    bool top;
    bool smart;
  } cases[] = {{Adds::BannerType::TopBanner, true, false},
               {Adds::BannerType::SmartBanner, false, true},
               {Adds::BannerType::None, false, false}};
  StartServices();
  StockEveryUnit();
  for (const auto& c : cases) {
    // Changed without a restart, as each request looks at the kind anew.
    Adds::Instance()->Banner = c.kind;
    ads().ShowBanner();
    EXPECT_EQ(Showing(&IH_AdsManager::TopBanner), c.top) << static_cast<int>(c.kind);
    EXPECT_EQ(Showing(&IH_AdsManager::SmartBanner), c.smart) << static_cast<int>(c.kind);
    manager().HideBanner();
  }
  // The network was not asked for a banner once; the banners seen above are in-house units.
  EXPECT_EQ(sdk().Status(AdFormat::Banner, manager().bannerAdUnitId).loadRequests, 0);
}

TEST_F(AdPolicy, RatingOpensTheOwnStorePageUnderAFullTimeScaleForHalfASecond) {
  StartServices();
  // A nearly stopped clock, so that both the lift to 1 and the return half a second later can be
  // seen.
  world.clock().timeScale = 0.01;
  const engine::LogCapture log;
  ads().ShowRating();
  EXPECT_EQ(world.clock().timeScale, 1);
  Seconds(0.4);
  EXPECT_EQ(world.clock().timeScale, 1);
  Seconds(0.2);
  EXPECT_EQ(world.clock().timeScale, 0.01);
  EXPECT_TRUE(log.Contains(Hit("RU")));

  ads().MoreGames();
  const std::string page = "https://play.google.com/store/apps/details?id=com.furlong.game";
  EXPECT_EQ(world.links().recorded(), (std::vector<std::string>{page, page}));
  // Both calls open the same page, but only the rating sends this hit.
  EXPECT_EQ(CountLines(log, Hit("RU")), 1);
}

TEST_F(AdPolicy, RemovingAdsHidesEveryUnitOnScreenAndDropsListItems) {
  StartServices({.banner = Adds::BannerType::TopBanner});
  StockEveryUnit();
  ads().ShowBanner();
  ads().ShowNativeAd();
  auto& list = world.CreateObject("list");
  auto& item = world.CreateObject("item", &list);
  auto& listUnit = item.AddComponent<CrossPromoController>();
  listUnit.PromoWindow = &world.CreateObject("itemWindow", &item);
  // This component marks the item as one to drop: removing ads destroys the whole object, while
  // the object of the shared units is only emptied of visible ads and remains.
  item.AddComponent<LevelsAdsHandler>();
  Frames(1);

  ads().RemoveAdds();
  Frames(1);
  // The removal is stored in the pref, where the gates of later requests find it.
  EXPECT_EQ(Pref(kAdspur), 1);
  EXPECT_FALSE(Showing(&IH_AdsManager::TopBanner));
  EXPECT_FALSE(Showing(&IH_AdsManager::Native));
  EXPECT_EQ(world.FindObject("item"), nullptr);
  EXPECT_NE(world.FindObject("IH_AdsManager"), nullptr);
}

TEST_F(AdPolicy, WithoutTheNetworkTheUnitsOrTheHitSenderRequestsOnlyLogTheFailedSend) {
  // The facade stands alone in this scene, so every service it would call on is absent.
  Load("Splash",
       [](engine::Scene& scene) { scene.CreateObject("Services").AddComponent<AddsCalling>(); });
  SetPref(kShowAds, 1);
  const engine::LogCapture log;
  ads().ShowAds();
  ads().ShowRewardedAds();
  ads().ShowBanner();
  ads().ShowNativeAd();
  ads().ShowAppOpenAd();
  // The two waterfall requests each try to send their failure, which gives two lines. The banner,
  // native and app-open requests end without a word.
  EXPECT_EQ(CountLines(log, "Analytics Error: no web-analytics hit sender is running"), 2);
}

}  // namespace
}  // namespace furlong::services
