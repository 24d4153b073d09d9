/*
 * Plays through the daily rewards calendar of the main menu: the badge, the seven day labels, a
 * claim and the wait for the next day. The fixture opens the menu, swaps in its own clock and
 * closes the welcome reward, so each test starts with a reward ready. Expected amounts come from
 * the loaded content, while coins and the running total are read back from the stored preferences.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/sdk/daily_rewards.h"
#include "game/content_path.h"
#include "game/frontend/daily_rewards_content.h"
#include "game/frontend/main_menu.h"
#include "game/progress/pref_keys.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace furlong::frontend {
namespace {

using namespace std::chrono_literals;
using progress::kCash;
using progress::kMyRewardKey;

// The daily rewards of the main menu, opened from the rewards button after the welcome reward,
// with the shipped calendar and a clock the test moves.
class DailyRewardsPanelTest : public FrontendTest {
 protected:
  // The scene has to be open before its component can be found. The lambda reads the member at
  // each call, so a test moves time by changing `now`; running frames does not move it.
  DailyRewardsPanelTest() {
    Open("MainMenu");
    Get<engine::sdk::DailyRewards>("dailyRewards").clock = [this] { return now; };
    Click("welcomeRewardCloseButton");
  }

  // Reads the labels field[0] up to field[kCalendarDays - 1]; a missing one throws from Get and
  // fails the test.
  std::vector<std::string> Texts(const std::string& field) {
    std::vector<std::string> texts;
    for (size_t day = 0; day < kCalendarDays; ++day)
      texts.push_back(Get<engine::Label>(engine::Indexed(field, day)).text);
    return texts;
  }

  const DailyRewardsContent content = LoadDailyRewardsContent(ContentFolder());
  // Starting at 18:00 leaves six hours to local midnight, which gives the countdown of 06:00:00
  // and makes a step of 6h land on 10 May.
  std::chrono::local_seconds now = std::chrono::local_days{2025y / std::chrono::May / 9} + 18h;
};

TEST_F(DailyRewardsPanelTest, TheRewardsButtonCarriesTheBadgeAndOpensTheSevenDays) {
  EXPECT_TRUE(Shown("DailyRewardCount"));
  ASSERT_EQ(Click("rewardsButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("dailyRewardsPanel"));
  std::vector<std::string> amounts;
  std::vector<std::string> titles;
  for (size_t day = 0; day < content.days.size(); ++day) {
    const auto& prize = content.days[day];
    amounts.push_back(std::to_string(prize.reward));
    // A doubled day says so and shows what it pays, in coins.
    titles.push_back("Day " + std::to_string(day + 1) +
                     (prize.unit == "Coins x2" ? "  Double!" : ""));
  }
  EXPECT_EQ(Texts("dayAmount"), amounts);
  EXPECT_EQ(Texts("dayTitle"), titles);
  // The unit label reads "Coins" even for a "Coins x2" day, as the title carries the doubling.
  EXPECT_EQ(Texts("dayUnit"), std::vector<std::string>(content.days.size(), "Coins"));
  EXPECT_EQ(Texts("states"), (std::vector<std::string>{"Today", "", "", "", "", "", ""}));
  EXPECT_TRUE(Shown("readyMarks[0]"));
  EXPECT_EQ(Get<engine::Label>("rewardCountdownText").text, "Your prize is ready!");
  EXPECT_TRUE(Shown("prizeWheel"));
}

TEST_F(DailyRewardsPanelTest, ClaimingDayOneCreditsItAndCountsDownToTomorrow) {
  Click("rewardsButton");
  ASSERT_EQ(Click("claimRewardButton"), engine::ClickOutcome::Clicked);
  const auto& first = content.days.front();
  ASSERT_EQ(first.unit, "Coins");
  // The coins also hold the welcome reward paid when the fixture opened the menu, while
  // kMyRewardKey sums the daily prizes alone.
  EXPECT_EQ(Pref(kCash.name), MainMenu::kWelcomeReward + first.reward);
  EXPECT_EQ(Pref(kMyRewardKey.name), first.reward);
  Seconds(kFrame);
  EXPECT_FALSE(Shown("DailyRewardCount"));
  EXPECT_EQ(Texts("states"), (std::vector<std::string>{"Claimed", "Tomorrow", "", "", "", "", ""}));
  EXPECT_TRUE(Shown("claimedMarks[0]"));
  EXPECT_EQ(Get<engine::Label>("rewardCountdownText").text, "Next prize in 06:00:00");
  EXPECT_EQ(Click("claimRewardButton"), engine::ClickOutcome::NotInteractable);

  ASSERT_EQ(Click("dailyRewardsCloseButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("dailyRewardsPanel"));
  EXPECT_EQ(Click("playButton"), engine::ClickOutcome::Clicked) << "the menu takes taps again";
}

TEST_F(DailyRewardsPanelTest, TheNextVisitOnTheNextDayOffersDayTwo) {
  Click("rewardsButton");
  Click("claimRewardButton");
  Open("MainMenu");
  // The scene was loaded anew, so the component found now needs the test clock set again.
  Get<engine::sdk::DailyRewards>("dailyRewards").clock = [this] { return now; };
  Seconds(kFrame);
  EXPECT_FALSE(Shown("DailyRewardCount"));
  now += 6h;
  Seconds(kFrame);
  EXPECT_TRUE(Shown("DailyRewardCount"));
  Click("rewardsButton");
  EXPECT_EQ(Texts("states"), (std::vector<std::string>{"Claimed", "Today", "", "", "", "", ""}));
  Click("claimRewardButton");
  // The total carries over between visits: day one's reward plus day two's.
  EXPECT_EQ(Pref(kMyRewardKey.name), content.days[0].reward + content.days[1].reward);
}

}  // namespace
}  // namespace furlong::frontend
