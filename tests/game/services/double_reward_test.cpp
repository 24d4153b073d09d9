/*
 * Wins a race while the ad services have nothing to show, claims the doubled reward and follows
 * the money from the leaderboard text to the stored cash. The fixture supplies the race scene, and
 * WinTheFirstRace brings it to the leaderboard, where the test's button clicks take over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files.h"
#include "engine/path.h"
#include "game/services/adds_calling.h"
#include "game/services/ads/app_lovin_ads_manager.h"
#include "game/services/analytics/web_analytics_hits.h"
#include "game/services/promo/ih_ads_manager.h"
#include "tests/game/race/race_scene_fixture.h"
#include "tests/game/services/ads_fixture.h"
#include "tests/game/services/loopback_server.h"

namespace furlong::services {
namespace {

// The real race with the ad services of the first scene behind it, over a network that has no
// ad to give.
class DoubleReward : public race::RaceSceneTest {
 protected:
  DoubleReward() {
    // Written before the ad components are added, so the settings are in place when they start.
    engine::WriteFileAtomic(folder.Path() / "services.json", R"({
      "WebAnalyticsHost": ")" + RefusingUrl() + R"(",
      "adNetwork": {"initSeconds": 0, "fillRate": 0, "loadSeconds": 0}})");
    Own({testing_support::HorseRecord("Bramble", {.skills = {4, 4, 4, 4, 4}})});
    auto& services = world.CreateObject("Services");
    services.AddComponent<AddsCalling>();
    services.AddComponent<AppLovinAdsManager>();
    world.CreateObject("IH_AdsManager").AddComponent<IH_AdsManager>();
    world.CreateObject("Hits").AddComponent<WebAnalyticsHits>(HitRole::Main);
    Frames(3);
  }

  // The player crosses the line first; the finish camera then gives way to the leaderboard.
  void WinTheFirstRace() {
    Choose(0, 0);
    Visit();
    StartRace();
    // Puts the cart 0.3 path units short of the end. The track length is in metres, hence the
    // division.
    Player().racerDollyCart->position =
        Manager().tiers[0].races[0].trackLength / engine::kMetresPerPathUnit - 0.3f;
    // Ends as soon as a position is given; a 0 after 600 frames means the line was never crossed.
    for (int frame = 0; frame < 600 && Player().GetRacerPosition() == 0; ++frame) Frames(1);
    ASSERT_EQ(Player().GetRacerPosition(), 1);
    Seconds(3.1);
  }
};

TEST_F(DoubleReward, WithNoAdToShowTheRewardIsDoubledAllTheSame) {
  WinTheFirstRace();
  const int32_t reward = Manager().tiers[0].races[0].raceRewards;
  ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
  // Leaves only what the claim itself logs for the next checks.
  log.Clear();
  ASSERT_EQ(Click("claimDoubleButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(log.Contains(Hit("All_Ads_Failed")));
  EXPECT_FALSE(AppLovinAdsManager::Instance()->sdk()->fullScreenAdShowing());
  EXPECT_EQ(TextOf("calimedRewardText"), std::to_string(2 * reward));
  ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
  Seconds(2.1);
  // Cash must equal the doubled reward exactly: a reward of 500 would have to store 1000, so the
  // plain reward is not paid on top.
  EXPECT_EQ(Pref("cash"), 2 * reward);
}

}  // namespace
}  // namespace furlong::services
