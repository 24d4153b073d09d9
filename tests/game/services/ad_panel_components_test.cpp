/*
 * Checks the components that make a screen panel steer ads, sound and time as it is shown and
 * hidden. A test starts the services, stocks the units so that they have something to show, adds a
 * hidden panel and then switches it with SetActive. The results are read from the shared in-house
 * units, the clock, the audio listener and the native watcher's two flags. The watch tests also
 * run frames, because the watcher hides a late unit on a later frame than the one that closed the
 * panel.
 */
#include <gtest/gtest.h>

#include "game/services/ads/hide_banner.h"
#include "game/services/ads/native_ads_controller.h"
#include "game/services/ads/native_ads_manager.h"
#include "game/services/ads/pause_on_show.h"
#include "game/services/ads/timeline_ads_controller.h"
#include "tests/game/services/ads_fixture.h"

namespace furlong::services {
namespace {

// A screen panel that carries one of the components; it starts hidden.
class AdPanels : public AdsTest {
 protected:
  template <class PanelComponent>
  engine::GameObject& HiddenPanel() {
    auto& panel = world.CreateObject("panel");
    // Hidden before the component is added, so that its first showing is the SetActive(true) in
    // the test.
    panel.SetActive(false);
    panel.AddComponent<PanelComponent>();
    return panel;
  }
};

TEST_F(AdPanels, HideBannerHidesBothBannersWhileShownAndAsksForTheBannerWhenHidden) {
  StartServices({.banner = Adds::BannerType::TopBanner});
  StockEveryUnit();
  ads().ShowBanner();
  // Put up directly, past the configured kind, so that both banners are on screen when the panel
  // opens.
  unit(&IH_AdsManager::SmartBanner).ShowAd();
  auto& panel = HiddenPanel<HideBanner>();

  panel.SetActive(true);
  EXPECT_FALSE(Showing(&IH_AdsManager::TopBanner));
  EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));
  panel.SetActive(false);
  // Closing the panel asks for a banner by kind, which is TopBanner here, so the smart one shown
  // by hand stays down.
  EXPECT_TRUE(Showing(&IH_AdsManager::TopBanner));
  EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));
}

TEST_F(AdPanels, PauseOnShowPausesAudioAndNearlyStopsTimeWhileShown) {
  StartServices();
  // A scale other than 1, so that restoring the earlier scale can be told from a plain reset to 1.
  world.clock().timeScale = 0.5;
  auto& panel = HiddenPanel<PauseOnShow>();

  panel.SetActive(true);
  EXPECT_TRUE(world.audioListener().pause);
  EXPECT_EQ(world.clock().timeScale, PauseOnShow::kPausedTimeScale);
  panel.SetActive(false);
  EXPECT_FALSE(world.audioListener().pause);
  EXPECT_EQ(world.clock().timeScale, 0.5);
}

TEST_F(AdPanels, APauseWhilePausedKeepsTheFirstScaleAndAResumeWithoutPauseChangesNothing) {
  StartServices();
  auto& pause = world.CreateObject("pause").AddComponent<PauseOnShow>();
  // A resume with no pause before it has no saved scale to restore, so it must leave 1, and then
  // 0.01, as they are.
  pause.PauseApp(false);
  EXPECT_EQ(world.clock().timeScale, 1);
  world.clock().timeScale = 0.01;
  pause.PauseApp(false);
  EXPECT_EQ(world.clock().timeScale, 0.01);

  world.clock().timeScale = 0.8;
  auto& panel = HiddenPanel<PauseOnShow>();
  panel.SetActive(true);
  // This second pause comes while time already runs at the paused scale. Saving the scale again
  // would lose 0.8, and closing the panel would restore the paused scale instead.
  panel.GetComponent<PauseOnShow>()->PauseApp(true);
  panel.SetActive(false);
  EXPECT_EQ(world.clock().timeScale, 0.8);
}

TEST_F(AdPanels, TheTimelinePanelShowsTheSmartBannerOnlyWhenNoBannerKindIsSet) {
  const struct {
    Adds::BannerType kind;
    int32_t adspur;
    bool shown;
  } cases[] = {{Adds::BannerType::None, 0, true},
               {Adds::BannerType::TopBanner, 0, false},
               {Adds::BannerType::None, 1, false}};
  StartServices();
  StockEveryUnit();
  for (const auto& c : cases) {
    // The kind and the pref are changed under running services, so the panel has to read both when
    // it is shown. In the last row no banner kind is set, but removed ads still keep the smart
    // banner down.
    Adds::Instance()->Banner = c.kind;
    SetPref(progress::kAdspur, c.adspur);
    auto& panel = HiddenPanel<TimelineAdsController>();
    panel.SetActive(true);
    EXPECT_EQ(Showing(&IH_AdsManager::SmartBanner), c.shown) << static_cast<int>(c.kind);
    panel.SetActive(false);
    EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));
    world.Destroy(panel);
  }
}

TEST_F(AdPanels, TheTimelinePanelLeavesAnotherBannerKindsSmartBannerUp) {
  StartServices({.banner = Adds::BannerType::SmartBanner});
  StockEveryUnit();
  ads().ShowBanner();
  auto& panel = HiddenPanel<TimelineAdsController>();
  panel.SetActive(true);
  // With SmartBanner as the kind, the banner on screen came from ShowBanner and not from this
  // panel, so closing the panel must not take it down.
  panel.SetActive(false);
  EXPECT_TRUE(Showing(&IH_AdsManager::SmartBanner));
}

TEST_F(AdPanels, ANativeScreenShowsItsUnitsAndWatchesForLateOnesAfterItCloses) {
  StartServices();
  StockEveryUnit();
  unit(&IH_AdsManager::TopBanner).ShowAd();
  auto& watcher = *NativeAdsManager::Instance();
  // Both flags are raised by hand, so that opening the panel can be seen to end a watch that is
  // still running.
  watcher.CheckBanner = true;
  watcher.CheckNative = true;
  auto& panel = HiddenPanel<NativeAdsController>();

  panel.SetActive(true);
  EXPECT_FALSE(watcher.CheckBanner);
  EXPECT_FALSE(watcher.CheckNative);
  EXPECT_TRUE(Showing(&IH_AdsManager::Native));
  EXPECT_TRUE(Showing(&IH_AdsManager::SmartBanner));
  EXPECT_FALSE(Showing(&IH_AdsManager::TopBanner));

  panel.SetActive(false);
  EXPECT_FALSE(Showing(&IH_AdsManager::Native));
  EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));
  EXPECT_TRUE(watcher.CheckBanner);
  EXPECT_TRUE(watcher.CheckNative);

  // A unit that appears within the watch is hidden at the next frame, once.
  unit(&IH_AdsManager::SmartBanner).ShowAd();
  Frames(1);
  EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));
  EXPECT_FALSE(watcher.CheckBanner);
  // The earlier hide has ended the watch for this banner, so showing it again is left alone.
  unit(&IH_AdsManager::SmartBanner).ShowAd();
  Frames(1);
  EXPECT_TRUE(Showing(&IH_AdsManager::SmartBanner));
}

TEST_F(AdPanels, TheWatchEndsFiveRealSecondsAfterTheLastNativeScreenClosed) {
  StartServices();
  StockEveryUnit();
  auto& watcher = *NativeAdsManager::Instance();
  auto& panel = HiddenPanel<NativeAdsController>();
  // With game time stopped, only a watch in real time can run out.
  world.clock().timeScale = 0;
  panel.SetActive(true);
  panel.SetActive(false);
  Seconds(3);
  // Opening and closing again at 3 seconds starts the five seconds anew, so the watch ends at 8.
  // It is still on at 7 and off at 8.1; counted from the first closing it would have ended at 5.
  panel.SetActive(true);
  panel.SetActive(false);
  Seconds(4);
  EXPECT_TRUE(watcher.CheckNative);
  Seconds(1.1);
  EXPECT_FALSE(watcher.CheckNative);
  EXPECT_FALSE(watcher.CheckBanner);
  unit(&IH_AdsManager::Native).ShowAd();
  Frames(1);
  EXPECT_TRUE(Showing(&IH_AdsManager::Native));
}

TEST_F(AdPanels, WithABannerKindTheWatchLeavesTheSmartBannerAlone) {
  StartServices({.banner = Adds::BannerType::SmartBanner});
  StockEveryUnit();
  auto& panel = HiddenPanel<NativeAdsController>();
  panel.SetActive(true);
  // With a banner kind set, the native screen does not put up the smart banner itself; closing it
  // asks for the configured banner, which happens to be the same unit.
  EXPECT_FALSE(Showing(&IH_AdsManager::SmartBanner));
  panel.SetActive(false);
  EXPECT_TRUE(Showing(&IH_AdsManager::SmartBanner));
  // Gives the watch a frame in which it could mistake the configured banner for a late unit and
  // hide it.
  Frames(1);
  EXPECT_TRUE(Showing(&IH_AdsManager::SmartBanner));
}

TEST_F(AdPanels, WithAdsRemovedANativeScreenTouchesNothing) {
  StartServices();
  StockEveryUnit();
  // The units are stocked and could show, so only this pref can hold them back.
  SetPref(progress::kAdspur, 1);
  auto& watcher = *NativeAdsManager::Instance();
  auto& panel = HiddenPanel<NativeAdsController>();
  panel.SetActive(true);
  panel.SetActive(false);
  EXPECT_FALSE(watcher.CheckNative);
  EXPECT_FALSE(Showing(&IH_AdsManager::Native));
}

}  // namespace
}  // namespace furlong::services
