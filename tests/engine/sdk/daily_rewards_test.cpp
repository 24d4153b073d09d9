/*
 * Drives a daily prize calendar through days of game time with a clock that moves only when a test
 * changes `now`. The calendars that NextRun builds share one data folder and that clock, so a test
 * can claim on one object and read the saved result through another. Claims change the saved
 * state, notify subscribers and, in the panel tests, show up on labels, marks and buttons. Day
 * numbers are zero-based, and the day turns at local midnight, not 24 hours after a claim.
 */
#include "engine/sdk/daily_rewards.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/world.h"
#include "tests/support/temp_folder.h"

namespace engine::sdk {
namespace {

using namespace std::chrono_literals;
using std::chrono::local_days;
using std::chrono::local_seconds;

// The position in this list is the day number handlers and GetReward use: 500 coins is day 0 and
// "Coins x2" is day 6. Tests that claim a full week count on exactly seven entries.
const std::vector<DailyPrize> kWeek{{"Coins", 500},    {"Coins", 1000}, {"Gems", 10},
                                    {"Coins", 1500},   {"Stars", 3},    {"Gems", 20},
                                    {"Coins x2", 5000}};

// A calendar over a fresh data folder whose clock the test moves; it starts on a Friday
// morning.
class DailyRewardsTest : public ::testing::Test {
 protected:
  DailyRewardsTest() { calendar = &NextRun(); }

  // A new calendar over the same folder and clock: what the next run of the game sees.
  DailyRewards& NextRun() {
    auto& next =
        world.CreateObject("dailyRewards").AddComponent<DailyRewards>(kWeek, folder.Path());
    // The lambda reads the fixture's `now` on each call, so changing `now` moves the calendars
    // already built as well as later ones.
    next.clock = [this] { return now; };
    return next;
  }

  // Claims on each of `count` days in a row, the first of them today.
  void ClaimDays(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before each claim but the first, so the helper ends on the day of the last
      // claim with nothing left to take: ClaimDays(7) from 14 March stops on 20 March.
      if (i > 0) now += 24h;
      // A failed ASSERT leaves only this helper, and the calling test runs on with fewer days
      // claimed.
      ASSERT_TRUE(calendar->ClaimPrize());
    }
  }

  std::filesystem::path File() const { return folder.Path() / DailyRewards::kFileName; }

  // Declared before `world`, whose initializer takes its path. Members are destroyed in reverse,
  // so the world and its calendars are gone before the folder is.
  testing_support::TempFolder folder;
  LogCapture log;
  World world{WorldSettings{.dataFolder = folder.Path()}};
  // Local time carries no zone, so 10:00 is exactly 14 hours before midnight on whatever machine
  // runs the test. The expected countdowns are built on that figure.
  local_seconds now = local_days{2025y / std::chrono::March / 14} + 10h;
  DailyRewards* calendar = nullptr;
};

TEST_F(DailyRewardsTest, ANewPlayerHasTheFirstPrizeWaitingWithoutTheClockBeingRead) {
  auto& untimed = world.CreateObject("untimed").AddComponent<DailyRewards>(kWeek, folder.Path());
  // Replaces the clock with one that fails the test when called. With nothing claimed yet, all
  // three answers below must come without asking for the time.
  untimed.clock = []() -> local_seconds {
    ADD_FAILURE() << "the clock was read";
    return {};
  };
  EXPECT_EQ(untimed.GetAvailableRewards(), 1);
  EXPECT_EQ(untimed.NextDay(), 0);
  EXPECT_EQ(untimed.TimeToNextReward(), 0s);
}

TEST_F(DailyRewardsTest, AClaimTellsTheDayAndASecondClaimThatDayIsRefused) {
  std::vector<int> heard;
  calendar->SubscribeClaim([&](int day) { heard.push_back(day); });
  EXPECT_TRUE(calendar->ClaimPrize());
  EXPECT_EQ(calendar->GetAvailableRewards(), 0);

  now += 13h + 59min;  // 23:59 the same day
  EXPECT_FALSE(calendar->ClaimPrize());
  // One entry shows that the refused claim told nobody, and its value that the first day is number
  // 0.
  EXPECT_EQ(heard, std::vector<int>{0});
  EXPECT_TRUE(log.Contains("Daily rewards: nothing to claim until the next day"));
}

// One moment at which the calendar is looked at again after a first claim, with the number of
// prizes expected to be open then.
struct DayTurn {
  const char* name;
  std::chrono::seconds after;  // since the first claim at 10:00
  // Also decides whether a claim at that moment should succeed: 1 means it does, 0 means it is
  // refused.
  int available;
};

// GoogleTest finds this overload by argument type and prints the case's name; without it a failure
// would show the struct as raw bytes.
void PrintTo(const DayTurn& turn, std::ostream* out) {
  *out << turn.name;
}

class DailyRewardsDayTurn : public DailyRewardsTest,
                            public ::testing::WithParamInterface<DayTurn> {};

TEST_P(DailyRewardsDayTurn, OpensTheNextPrizeOnTheNextLocalDay) {
  ASSERT_TRUE(calendar->ClaimPrize());
  now += GetParam().after;
  EXPECT_EQ(calendar->GetAvailableRewards(), GetParam().available);
  // Whenever it opens, the next prize is the second day's: a missed day only postpones it.
  EXPECT_EQ(calendar->NextDay(), 1);
  EXPECT_EQ(calendar->ClaimPrize(), GetParam().available == 1);
}

// Offsets count from 10:00, so 14h - 1s is 23:59:59 on the same day and 14h is 00:00 on the next.
// 34h is 20:00 the next evening, past one midnight only. With the clock set back, the date lies
// before the claim, and the prize must stay shut.
INSTANTIATE_TEST_SUITE_P(
    Times, DailyRewardsDayTurn,
    ::testing::Values(DayTurn{"LastSecondOfTheDay", 14h - 1s, 0}, DayTurn{"Midnight", 14h, 1},
                      DayTurn{"NextEvening", 34h, 1}, DayTurn{"ThreeDaysLater", 72h, 1},
                      DayTurn{"ClockSetBackADay", -24h, 0}, DayTurn{"ClockSetBackAWeek", -168h, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardsTest, TheCountdownRunsToTheLocalMidnightAfterTheLastClaim) {
  ASSERT_TRUE(calendar->ClaimPrize());
  EXPECT_EQ(calendar->TimeToNextReward(), 14h);
  now += 13h + 59min + 30s;
  EXPECT_EQ(calendar->TimeToNextReward(), 30s);
  // A clock set back a day waits for the day after the claim, not for its own midnight.
  now -= 24h;
  // It is now 23:59:30 on 13 March and the claim was on the 14th, so the wait runs to 00:00 on the
  // 15th: 30 seconds plus a whole day.
  EXPECT_EQ(calendar->TimeToNextReward(), 24h + 30s);
  now += 24h + 30s;
  EXPECT_EQ(calendar->TimeToNextReward(), 0s);
}

TEST_F(DailyRewardsTest, EachDayOfTheWeekGivesItsPrizeThenTheWeekStartsAgain) {
  std::vector<DailyPrize> given;
  // Looks the prize up from inside the handler, so the day passed must still name the prize just
  // given, even on the seventh claim, where the week ends.
  calendar->SubscribeClaim([&](int day) { given.push_back(calendar->GetReward(day)); });
  ClaimDays(7);
  EXPECT_EQ(given, kWeek);
  now += 24h;
  ASSERT_TRUE(calendar->ClaimPrize());
  EXPECT_EQ(given.back(), kWeek.front());
}

TEST_F(DailyRewardsTest, ADayOutsideTheCalendarHasAnEmptyPrize) {
  EXPECT_EQ(calendar->GetReward(6), (DailyPrize{"Coins x2", 5000}));
  // Valid days are 0 to 6; one step beyond either end gives a default-made prize instead of
  // reading outside the list.
  EXPECT_EQ(calendar->GetReward(7), DailyPrize{});
  EXPECT_EQ(calendar->GetReward(-1), DailyPrize{});
}

TEST_F(DailyRewardsTest, AnUnsubscribedHandlerHearsNoMoreClaims) {
  int heard = 0;
  const ClaimSubscription subscription = calendar->SubscribeClaim([&](int) { ++heard; });
  int stays = 0;
  // A second handler that stays shows that unsubscribing removes just the one subscription.
  calendar->SubscribeClaim([&](int) { ++stays; });
  calendar->UnsubscribeClaim(subscription);
  ASSERT_TRUE(calendar->ClaimPrize());
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(stays, 1);
}

TEST_F(DailyRewardsTest, WhatWasClaimedOutlastsTheRun) {
  ClaimDays(2);
  // The comparison is byte for byte, so key order, indent and final newline count too. Two claims
  // from 14 March leave a count of 2 and the date of the second, the 15th.
  EXPECT_EQ(ReadFileBytes(File()),
            "{\n \"claimedDays\": 2,\n \"lastClaimDate\": \"2025-03-15\"\n}\n");

  DailyRewards& next = NextRun();
  EXPECT_EQ(next.GetAvailableRewards(), 0);
  EXPECT_EQ(next.NextDay(), 2);
  now += 24h;
  EXPECT_EQ(next.GetAvailableRewards(), 1);
}

class DailyRewardsUnreadableFile : public DailyRewardsTest,
                                   public ::testing::WithParamInterface<const char*> {};

TEST_P(DailyRewardsUnreadableFile, StartsANewCalendarAndIsKeptAside) {
  ASSERT_TRUE(WriteFileAtomic(File(), GetParam()));
  DailyRewards& next = NextRun();
  EXPECT_EQ(next.GetAvailableRewards(), 1);
  EXPECT_EQ(next.NextDay(), 0);
  EXPECT_TRUE(log.ContainsFragment("unreadable"));
  EXPECT_EQ(ReadFileBytes(File().string() + ".unreadable"), GetParam());
  // The bad file is moved, not copied, so its old path is free again.
  EXPECT_FALSE(FileExists(File()));
}

// Each text breaks a different rule: not JSON, a negative count, a date without a count, a
// well-formed date that does not exist, and a word in place of a date.
INSTANTIATE_TEST_SUITE_P(
    Contents, DailyRewardsUnreadableFile,
    ::testing::Values("not json", "{\"claimedDays\": -1}", "{\"lastClaimDate\": \"2025-03-14\"}",
                      "{\"claimedDays\": 1, \"lastClaimDate\": \"2025-02-30\"}",
                      "{\"claimedDays\": 1, \"lastClaimDate\": \"yesterday\"}"));

TEST_F(DailyRewardsTest, AFileFromALongerCalendarShowsTheWeekAsFinished) {
  ASSERT_TRUE(WriteFileAtomic(File(), "{\"claimedDays\": 9, \"lastClaimDate\": \"2025-03-13\"}"));
  DailyRewards& next = NextRun();
  ASSERT_TRUE(next.ClaimPrize());
  // The stored 9 is held to a finished week of seven, so this claim gives day 0 and day 1 follows.
  // Wrapping 9 round to 2 would have left 3 here.
  EXPECT_EQ(next.NextDay(), 1);
}

// The claim panel as a scene would build it: a card per day, the claim and close buttons and
// the countdown.
class DailyRewardsPanelTest : public DailyRewardsTest {
 protected:
  DailyRewardsPanelTest() {
    // Set before the rest, because the cards, buttons and countdown are created as children of
    // this object.
    calendar->panel = &world.CreateObject("panel");
    for (size_t day = 0; day < kWeek.size(); ++day) {
      const std::string name = "day" + std::to_string(day);
      DailyRewardDay view;
      view.state = &world.CreateObject(name + "State", calendar->panel.get()).AddComponent<Label>();
      view.claimedMark = &world.CreateObject(name + "Claimed", calendar->panel.get());
      view.readyMark = &world.CreateObject(name + "Ready", calendar->panel.get());
      calendar->dayCards.push_back(view);
    }
    calendar->claimButton =
        &world.CreateObject("claim", calendar->panel.get()).AddComponent<Button>();
    calendar->closeButton =
        &world.CreateObject("close", calendar->panel.get()).AddComponent<Button>();
    calendar->countdownText =
        &world.CreateObject("countdown", calendar->panel.get()).AddComponent<Label>();
    // Tests begin with the panel hidden and one frame run, so they have to call Show themselves.
    calendar->Hide();
    world.Frame(1.0 / 60);
  }

  std::vector<std::string> States() const {
    std::vector<std::string> states;
    for (const auto& day : calendar->dayCards) states.push_back(day.state->text);
    return states;
  }

  // Takes a pointer to the mark's member, so one helper reads either the ready or the claimed
  // marks, as 1 for active and 0 for not, in day order.
  std::vector<int> Shown(Ref<GameObject> DailyRewardDay::*mark) const {
    std::vector<int> shown;
    for (const auto& day : calendar->dayCards) shown.push_back((day.*mark)->activeSelf() ? 1 : 0);
    return shown;
  }
};

TEST_F(DailyRewardsPanelTest, ShowsTheWaitingDayAndItsButton) {
  calendar->Show();
  EXPECT_TRUE(calendar->panel->activeSelf());
  EXPECT_EQ(States(), (std::vector<std::string>{"Today", "", "", "", "", "", ""}));
  EXPECT_EQ(Shown(&DailyRewardDay::readyMark), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Shown(&DailyRewardDay::claimedMark), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(calendar->claimButton->interactable);
  EXPECT_EQ(calendar->countdownText->text, "Your prize is ready!");
}

TEST_F(DailyRewardsPanelTest, AClaimMarksTheDayAndCountsDownToTheNextInTheNextFrame) {
  calendar->Show();
  calendar->claimButton->onClick.Invoke();
  now += 1h + 2min + 3s;
  world.Frame(1.0 / 60);
  EXPECT_EQ(States(), (std::vector<std::string>{"Claimed", "Tomorrow", "", "", "", "", ""}));
  EXPECT_EQ(Shown(&DailyRewardDay::readyMark), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Shown(&DailyRewardDay::claimedMark), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(calendar->claimButton->interactable);
  // The claim was at 10:00 and it is now 11:02:03, which leaves 12:57:57 to midnight.
  EXPECT_EQ(calendar->countdownText->text, "Next prize in 12:57:57");

  calendar->closeButton->onClick.Invoke();
  EXPECT_FALSE(calendar->panel->activeSelf());
}

TEST_F(DailyRewardsPanelTest, AFinishedWeekShowsFullUntilANewDayOpensTheNext) {
  ClaimDays(7);
  calendar->Show();
  EXPECT_EQ(Shown(&DailyRewardDay::claimedMark), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
  now += 24h;
  // Show is not called again: an open panel has to notice the new day in its own frame.
  world.Frame(1.0 / 60);
  EXPECT_EQ(Shown(&DailyRewardDay::claimedMark), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(States(), (std::vector<std::string>{"Today", "", "", "", "", "", ""}));
}

}  // namespace
}  // namespace engine::sdk
