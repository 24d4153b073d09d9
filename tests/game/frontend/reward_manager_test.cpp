/*
 * Checks that a claim on the daily calendar reaches the saved totals through the reward manager,
 * and that the badge follows whether a prize can be claimed. Build makes the scene and links
 * calendar, manager and badge; tests then set starting totals, claim, and read the totals back.
 * Time for the calendar comes from a field of the fixture, so a test changes the day by moving
 * that field. The badge catches up only when a frame runs, while credits are there as soon as the
 * claim returns.
 */
#include "game/frontend/reward_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdk/daily_rewards.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/frontend/daily_rewards_content.h"
#include "game/progress/pref_keys.h"
#include "tests/support/temp_folder.h"

namespace furlong::frontend {
namespace {

using namespace std::chrono_literals;
using engine::sdk::DailyPrize;
using engine::sdk::DailyRewards;
using progress::kCash;
using progress::kGems;
using progress::kMyRewardKey;
using progress::kTotalStars;

// A scene with a calendar of the given prizes, its manager and the manager's badge, over a
// fresh data folder and a clock the test moves.
class RewardManagerTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // Must run before a test uses calendar, manager or badge, which are null until the scene is
  // loaded. The prizes are captured by value, so the scene's builder does not depend on the
  // caller's list. One frame has run by the time this returns.
  void Build(std::vector<DailyPrize> prizes) {
    world.RegisterScene("Rewards", [this, prizes](engine::Scene& scene) {
      calendar = &scene.CreateObject("dailyRewards")
                      .AddComponent<DailyRewards>(prizes, scene.world().dataFolder());
      // Reads the fixture's field at each call, so a later change to now is seen by the calendar
      // without setting the clock again.
      calendar->clock = [this] { return now; };
      badge = &scene.CreateObject("DailyRewardCount");
      manager = &scene.CreateObject("RewardManager").AddComponent<RewardManager>();
      manager->dailyRewards = calendar;
      manager->DailyRewardCount = badge;
    });
    world.LoadScene("Rewards");
    world.Frame(kFrame);
  }

  int32_t Pref(const progress::PrefKey& key) { return progress::Read(world.prefs(), key); }
  void SetPref(const progress::PrefKey& key, int32_t value) {
    progress::Write(world.prefs(), key, value);
  }

  testing_support::TempFolder folder;
  engine::LogCapture log;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  // 2 June 2025 at 09:00. Adding 14 hours gives 23:00 on the same day; adding 15 gives midnight,
  // the start of the next.
  std::chrono::local_seconds now = std::chrono::local_days{2025y / std::chrono::June / 2} + 9h;
  DailyRewards* calendar = nullptr;
  RewardManager* manager = nullptr;
  engine::GameObject* badge = nullptr;
};

struct Credit {
  const char* name;
  DailyPrize prize;
  int32_t cash;  // from 1200
  int32_t gems;  // from 4
};

void PrintTo(const Credit& credit, std::ostream* out) {
  *out << credit.name;
}

class RewardManagerCredit : public RewardManagerTest,
                            public ::testing::WithParamInterface<Credit> {};

TEST_P(RewardManagerCredit, CreditsThePrizeByItsUnitAndCountsEveryAmount) {
  Build({GetParam().prize});
  SetPref(kCash, 1200);
  SetPref(kGems, 4);
  SetPref(kTotalStars, 9);
  SetPref(kMyRewardKey, 100);
  ASSERT_TRUE(calendar->ClaimPrize());
  EXPECT_EQ(Pref(kCash), GetParam().cash);
  EXPECT_EQ(Pref(kGems), GetParam().gems);
  // Holds for the "Stars" prize as well: that unit adds to neither the stars, the cash nor the
  // gems.
  EXPECT_EQ(Pref(kTotalStars), 9);
  // This total takes the amount whatever the unit is, so 7 gems give 107 and 2 of the unknown unit
  // give 102.
  EXPECT_EQ(Pref(kMyRewardKey), 100 + GetParam().prize.reward);
  EXPECT_TRUE(log.Contains("Daily reward: " + GetParam().prize.unit + " " +
                           std::to_string(GetParam().prize.reward)));
}

INSTANTIATE_TEST_SUITE_P(Units, RewardManagerCredit,
                         ::testing::Values(Credit{"Coins", {"Coins", 500}, 1700, 4},
                                           // The doubling is in the amount; the unit only names it.
                                           Credit{"CoinsTimesTwo", {"Coins x2", 800}, 2000, 4},
                                           Credit{"Gems", {"Gems", 7}, 1200, 11},
                                           Credit{"Stars", {"Stars", 3}, 1200, 4},
                                           Credit{"UnknownUnit", {"Horseshoes", 2}, 1200, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cash is 100 below the int32_t maximum and the reward total 47 below it, so adding 500 would
// overflow both. Each must stop at 2147483647 instead of wrapping to a negative number.
TEST_F(RewardManagerTest, ACreditNearTheTopOfTheRangeStopsThere) {
  Build({{"Coins", 500}});
  SetPref(kCash, 2147483547);
  SetPref(kMyRewardKey, 2147483600);
  ASSERT_TRUE(calendar->ClaimPrize());
  EXPECT_EQ(Pref(kCash), 2147483647);
  EXPECT_EQ(Pref(kMyRewardKey), 2147483647);
}

TEST_F(RewardManagerTest, TheBadgeHidesInTheFrameAfterTheLastClaim) {
  Build({{"Coins", 500}, {"Coins", 1000}});
  EXPECT_TRUE(badge->activeSelf());
  ASSERT_TRUE(calendar->ClaimPrize());
  // The claim itself leaves the badge alone; the manager hides it in the next frame. It hides
  // although a second prize remains, since that one can't be claimed today.
  EXPECT_TRUE(badge->activeSelf());
  world.Frame(kFrame);
  EXPECT_FALSE(badge->activeSelf());
}

TEST_F(RewardManagerTest, ASecondClaimTheSameDayIsRefusedAndCreditsNothing) {
  Build({{"Coins", 500}, {"Coins", 1000}});
  ASSERT_TRUE(calendar->ClaimPrize());
  // 09:00 plus 14 hours is 23:00, still the day of the first claim.
  now += 14h;
  EXPECT_FALSE(calendar->ClaimPrize());
  EXPECT_EQ(Pref(kCash), 500);
  EXPECT_EQ(Pref(kMyRewardKey), 500);
}

TEST_F(RewardManagerTest, ANewDayBringsTheBadgeBackWithTheNextPrize) {
  Build({{"Coins", 500}, {"Gems", 5}});
  ASSERT_TRUE(calendar->ClaimPrize());
  world.Frame(kFrame);
  now += 15h;  // past midnight
  world.Frame(kFrame);
  EXPECT_TRUE(badge->activeSelf());
  ASSERT_TRUE(calendar->ClaimPrize());
  EXPECT_EQ(Pref(kGems), 5);
  // Amounts of different units are summed: 500 coins and 5 gems make 505.
  EXPECT_EQ(Pref(kMyRewardKey), 505);
}

// The calendar still accepts the claim, so the prize counts as taken there while both totals stay
// at 0.
TEST_F(RewardManagerTest, ADisabledManagerCreditsNoClaim) {
  Build({{"Coins", 500}});
  manager->SetEnabled(false);
  ASSERT_TRUE(calendar->ClaimPrize());
  EXPECT_EQ(Pref(kCash), 0);
  EXPECT_EQ(Pref(kMyRewardKey), 0);
}

TEST_F(RewardManagerTest, TheInstanceIsTheFirstManagerWhileItLivesThenTheNextFound) {
  Build({{"Coins", 500}});
  auto& later = world.CreateObject("LaterManager").AddComponent<RewardManager>();
  // Creating a second manager must not replace the first one as the instance.
  EXPECT_EQ(RewardManager::Instance(), manager);
  world.Destroy(manager->gameObject());
  world.Frame(kFrame);
  EXPECT_EQ(RewardManager::Instance(), &later);
}

// The shipped calendar offers only coins; a calendar file that offers gems still credits them
// under "gems", as the game has always understood the unit.
TEST_F(RewardManagerTest, ACalendarFileThatOffersGemsCreditsThem) {
  // Kept apart from the fixture's data folder, so the changed calendar file does not mix with the
  // saved state.
  const testing_support::TempFolder content;
  auto file = nlohmann::json::parse(*engine::ReadFileBytes(ContentFolder() / "daily_rewards.json"));
  // Replaces the first day, because the first claim on a fresh calendar takes that prize: 3 gems
  // held plus 12 make 15.
  file["days"][0] = {{"unit", "Gems"}, {"amount", 12}};
  ASSERT_TRUE(engine::WriteFileAtomic(content.Path() / "daily_rewards.json", file.dump()));
  Build(LoadDailyRewardsContent(content.Path()).days);
  SetPref(kGems, 3);
  ASSERT_TRUE(calendar->ClaimPrize());
  EXPECT_EQ(Pref(kGems), 15);
  EXPECT_EQ(Pref(kCash), 0);
  EXPECT_EQ(Pref(kMyRewardKey), 12);
}

}  // namespace
}  // namespace furlong::frontend
