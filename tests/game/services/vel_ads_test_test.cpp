/*
 * Exercises a panel of ad switches by calling its handlers directly and then reading what they
 * changed: saved preferences, the static ids in AddIds, fields of the running ad manager, and the
 * button colours, green for on and red for off. Each test starts the ad services before the panel.
 * Values the panel reads when it starts, such as the saved banner choice, must be written before
 * StartPanel.
 */
#include "game/services/ads/vel_ads_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/add_ids.h"
#include "game/services/ads/levels_ads_handler.h"
#include "game/services/service_settings.h"
#include "tests/game/services/ads_fixture.h"

namespace furlong::services {
namespace {

class AdsTestPanel : public AdsTest {
 protected:
  // Wires the panel by hand with child objects and then runs one frame, so the panel's first frame
  // finds each of these fields set.
  VelAdsTest& StartPanel() {
    auto& object = world.CreateObject("VelAdsTest");
    auto& panel = object.AddComponent<VelAdsTest>();
    const auto button = [&](const char* name) {
      return &world.CreateObject(name, &object).AddComponent<engine::Button>();
    };
    panel.AppOpenButton = button("AppOpenButton");
    panel.BannerButton = button("BannerButton");
    panel.InterstitialButton = button("InterstitialButton");
    panel.RewardedButton = button("RewardedButton");
    panel.NativeButton = button("NativeButton");
    panel.ShowTopBanner = button("ShowTopBanner");
    panel.ShowSmartBanner = button("ShowSmartBanner");
    panel.DisableBanner = button("DisableBanner");
    auto& area = world.CreateObject("NativeAdsArea", &object);
    // Hidden at first, so the first toggle shows the area and the second hides it again.
    area.SetActive(false);
    panel.NativeAdsController = &area;
    Frames(1);
    return panel;
  }

  static engine::Color Colour(const engine::Ref<engine::Button>& button) {
    return button->colors.normal;
  }
};

constexpr engine::Color kGreen = VelAdsTest::kOn;
constexpr engine::Color kRed = VelAdsTest::kOff;

TEST_F(AdsTestPanel, TheSavedBannerChoiceSetsTheKindAndTheButtonColours) {
  const struct {
    int32_t choice;
    Adds::BannerType kind;
    engine::Color none, top, smart;
  } cases[] = {{0, Adds::BannerType::None, kGreen, kRed, kRed},
               {1, Adds::BannerType::TopBanner, kRed, kGreen, kRed},
               {2, Adds::BannerType::SmartBanner, kRed, kRed, kGreen}};
  // Each row begins from a different kind than the one it expects: TopBanner before None, None
  // before TopBanner, TopBanner before SmartBanner. A match can therefore only come from the saved
  // choice.
  StartServices({.banner = Adds::BannerType::TopBanner});
  for (const auto& c : cases) {
    SetPref(progress::kBanner, c.choice);
    VelAdsTest& panel = StartPanel();
    EXPECT_EQ(Adds::Instance()->Banner, c.kind) << c.choice;
    EXPECT_EQ(Colour(panel.DisableBanner), c.none) << c.choice;
    EXPECT_EQ(Colour(panel.ShowTopBanner), c.top) << c.choice;
    EXPECT_EQ(Colour(panel.ShowSmartBanner), c.smart) << c.choice;
    // Removed so that the next row's panel starts afresh and reads the new choice.
    world.Destroy(panel.gameObject());
  }
}

TEST_F(AdsTestPanel, ABannerChoiceOutsideTheTableChangesNothing) {
  StartServices({.banner = Adds::BannerType::SmartBanner});
  VelAdsTest& panel = StartPanel();
  panel.ToggleBanner(1);
  // The value 3 is still saved, but the banner kind and the colours stay as choice 1 left them a
  // line earlier.
  panel.ToggleBanner(3);
  EXPECT_EQ(Pref(progress::kBanner), 3);
  EXPECT_EQ(Adds::Instance()->Banner, Adds::BannerType::TopBanner);
  EXPECT_EQ(Colour(panel.ShowTopBanner), kGreen);
  EXPECT_EQ(Colour(panel.ShowSmartBanner), kRed);
  EXPECT_EQ(Colour(panel.DisableBanner), kRed);
}

TEST_F(AdsTestPanel, TheAppOpenButtonShowsAndFlipsTheSavedSwitch) {
  SetPref(progress::kToggleAO, 1);
  StartServices();
  VelAdsTest& panel = StartPanel();
  // This switch is inverted: a saved 1 shows red and a saved 0 shows green.
  EXPECT_EQ(Colour(panel.AppOpenButton), kRed);
  panel.ToggleAppOpenID();
  EXPECT_EQ(Pref(progress::kToggleAO), 0);
  EXPECT_EQ(Colour(panel.AppOpenButton), kGreen);
  panel.ToggleAppOpenID();
  EXPECT_EQ(Pref(progress::kToggleAO), 1);
  EXPECT_EQ(Colour(panel.AppOpenButton), kRed);
}

TEST_F(AdsTestPanel, TheInterstitialIdButtonPressedTwiceLeavesTheIdEmptyAndTheButtonRed) {
  StartServices();
  VelAdsTest& panel = StartPanel();
  panel.ToggleInterstitialID();
  EXPECT_EQ(AddIds::AppLovinInterstitialId, ServiceSettings::networkTestInterstitialId);
  // Guards the check after the second press: if the test id were itself empty, an empty id there
  // would prove nothing.
  EXPECT_FALSE(AddIds::AppLovinInterstitialId.empty());
  EXPECT_EQ(Colour(panel.InterstitialButton), kGreen);
  panel.ToggleInterstitialID();
  EXPECT_EQ(AddIds::AppLovinInterstitialId, "");
  EXPECT_EQ(Colour(panel.InterstitialButton), kRed);
}

TEST_F(AdsTestPanel, TheRewardedIdButtonSwitchesToTheTestIdAndBack) {
  StartServices();
  VelAdsTest& panel = StartPanel();
  const std::string running = manager().RewardedadUnitId;
  panel.ToggleRewardedID();
  EXPECT_EQ(AddIds::AppLovinRVId, ServiceSettings::networkTestRewardedId);
  // The button changes only the id in AddIds; the manager that is already running keeps the one it
  // has.
  EXPECT_EQ(manager().RewardedadUnitId, running);
  panel.ToggleRewardedID();
  EXPECT_EQ(AddIds::AppLovinRVId, "");
  EXPECT_EQ(Colour(panel.RewardedButton), kRed);
}

TEST_F(AdsTestPanel, TheOtherTogglesFlipTheirStateAndColour) {
  StartServices();
  VelAdsTest& panel = StartPanel();
  panel.ToggleBannerID();
  panel.ToggleNativeBannerID();
  EXPECT_EQ(Colour(panel.BannerButton), kGreen);
  EXPECT_EQ(Colour(panel.NativeButton), kGreen);
  // The banner switch is now pressed twice and the native one once, so the checks below also show
  // that the two states do not affect each other.
  panel.ToggleBannerID();
  EXPECT_EQ(Colour(panel.BannerButton), kRed);
  EXPECT_FALSE(panel.BannerState);
  EXPECT_TRUE(panel.NativeState);

  panel.ToggleNativeAdsController();
  EXPECT_TRUE(panel.NativeAdsController->activeSelf());
  panel.ToggleNativeAdsController();
  EXPECT_FALSE(panel.NativeAdsController->activeSelf());

  panel.ToggleAdmobLogger();
  EXPECT_TRUE(manager().ShowDebug);
  panel.ToggleAdmobLogger();
  EXPECT_FALSE(manager().ShowDebug);
}

TEST_F(AdsTestPanel, RemovedAdsComeBackAfterARevertButListItemsStayGone) {
  StartServices();
  StockEveryUnit();
  VelAdsTest& panel = StartPanel();
  panel.ShowInhouse();
  auto& list = world.CreateObject("list");
  auto& item = world.CreateObject("item", &list);
  item.AddComponent<CrossPromoController>().PromoWindow = &world.CreateObject("itemWindow", &item);
  item.AddComponent<LevelsAdsHandler>();
  // Gives the item's components a frame before the ads are removed.
  Frames(1);

  panel.RemoveAds();
  Frames(1);
  EXPECT_EQ(Pref(progress::kAdspur), 1);
  EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));
  // Asks for the in-house banner again while the purchase flag is 1; it must stay hidden until the
  // flag is reverted.
  panel.ShowInhouse();
  EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));

  panel.RevertRemoveAds();
  EXPECT_EQ(Pref(progress::kAdspur), 0);
  panel.ShowInhouse();
  EXPECT_TRUE(Showing(&IH_AdsManager::SmartBanner));
  // Reverting clears the flag and lets the banner return, but the list item was removed from the
  // world and nothing rebuilds it.
  EXPECT_EQ(world.FindObject("item"), nullptr);
}

TEST_F(AdsTestPanel, RateUsOpensTheOwnStorePageThroughTheSingleton) {
  StartServices();
  VelAdsTest& panel = StartPanel();
  panel.RateUs();
  panel.RateUs();
  const std::string page = "https://play.google.com/store/apps/details?id=com.furlong.game";
  // Each press opens the page anew, so two presses record the same link twice.
  EXPECT_EQ(world.links().recorded(), (std::vector<std::string>{page, page}));
  // A leading "~" marks an object that Singleton created on demand, so no opener had to be placed
  // in the world.
  EXPECT_NE(world.FindObject("~StorePageOpener"), nullptr);
}

}  // namespace
}  // namespace furlong::services
