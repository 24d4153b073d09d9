/*
 * Runs missions in the fixture's world and checks what a player would see. Progress goes in
 * through stored prefs, an activity is started, completed or failed, time is stepped by frames or
 * seconds, and the outcome is read from panels, labels, the log and the `seen` list that the
 * listeners fill. The manager chooses the activity to show from the stored activity number, so
 * that number must be written before NextActivity. The derived fixtures start from a later mission
 * by setting firstActivity before the base SetUp runs.
 */
#include <gtest/gtest.h>

#include "game/freeroam/activity.h"
#include "game/freeroam/activity_manager.h"
#include "game/freeroam/controller_input_manager.h"
#include "game/freeroam/mission_flow.h"
#include "tests/game/freeroam/mission_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::Activity;
using furlong::freeroam::ActivityManager;
namespace progress = furlong::progress;

class ActivityTest : public MissionFixture {
 protected:
  bool CanControl() const {
    return furlong::freeroam::GameManager::Instance()->Controller->CanControl;
  }
  // A mission of the test's own, shown at once, with a spot and a counted OnInit.
  Activity& OwnActivity(float initDelay) {
    engine::GameObject& spot = world.ActiveScene()->CreateObject("testSpot");
    spot.localPosition = {3, 0, -5};
    spot.localRotation = engine::Quat::Euler(0, 90, 0);
    auto& activity = world.ActiveScene()->CreateObject("testMission").AddComponent<Activity>();
    activity.PlayerInitPosition = &spot;
    activity.OnInitDelayTimer = initDelay;
    // The three listeners write into one list, so a test can check order and count together: an
    // event fired twice, or a failure beside a completion, would change the list.
    activity.OnInit.AddListener([this] { seen.push_back("init"); });
    activity.OnComplete.AddListener([this] { seen.push_back("complete"); });
    activity.OnFailed.AddListener([this] { seen.push_back("failed"); });
    return activity;
  }
};

TEST_F(ActivityTest, NextActivityShowsTheActivityOfTheLevelAndOnlyIt) {
  struct Row {
    int activity;
    const char* shown;
  };
  // The last row goes back from 2 to 1, which shows that the choice follows the stored number and
  // is not a step forward from the activity shown before.
  const Row rows[] = {
      {0, "morningRounds"}, {1, "blanketRun"}, {2, "farrierVisit"}, {1, "blanketRun"}};
  for (const Row& row : rows) {
    world.prefs().SetInt(progress::kActivity.name, row.activity);
    Activities().NextActivity();
    EXPECT_EQ(Activities().currentActivity->gameObject().name, row.shown);
    // Goes through all entries and not just the current one, so an earlier activity left active
    // fails the row.
    for (const auto& data : Activities().Activity)
      EXPECT_EQ(data.m_Activity->gameObject().activeSelf(),
                data.m_Activity->gameObject().name == row.shown)
          << row.activity << " " << data.m_Activity->gameObject().name;
  }
}

TEST_F(ActivityTest, ALevelWithNoActivityHidesAllAndKeepsTheCurrentOne) {
  // No entry answers to 7, so nothing is shown, yet currentActivity still points at the activity
  // of the fixture's start. Code that reads it can therefore meet a hidden activity.
  world.prefs().SetInt(progress::kActivity.name, 7);
  Activities().NextActivity();
  for (const auto& data : Activities().Activity)
    EXPECT_FALSE(data.m_Activity->gameObject().activeSelf());
  EXPECT_EQ(Activities().currentActivity->gameObject().name, "morningRounds");
}

TEST_F(ActivityTest, NexActivityUnlockRaisesTheUnlockOnlyWhenTheLevelHasReachedIt) {
  struct Row {
    int level, unlock, after;
  };
  // Level 2 with unlock 2 gives 3, and 0 with 0 gives 1. Level 1 with unlock 2 stays at 2, so
  // replaying an earlier level opens nothing new.
  const Row rows[] = {{2, 2, 3}, {1, 2, 2}, {0, 0, 1}};
  for (const Row& row : rows) {
    world.prefs().SetInt(progress::kLevel.name, row.level);
    world.prefs().SetInt(progress::kUnlockLevel.name, row.unlock);
    Activities().NexActivityUnlock();
    EXPECT_EQ(Pref(progress::kUnlockLevel), row.after) << row.level << " " << row.unlock;
  }
}

TEST_F(ActivityTest, AStartPlacesThePlayerLogsAndFiresOnInitAfterItsDelay) {
  Activity& activity = OwnActivity(0.5f);
  // After its first frame a new activity is inactive, so the test has to activate it itself. The
  // player's place and the log line are checked right after SetActive, with no frame between: both
  // belong to the activation.
  Frames(1);
  EXPECT_FALSE(activity.gameObject().activeSelf());
  activity.gameObject().SetActive(true);
  EXPECT_EQ(Player().WorldPosition(), (engine::Vec3{3, 0, -5}));
  EXPECT_TRUE(log.Contains("testMission Activity Start"));
  // The two waits lie on either side of the 0.5 s delay: nothing at 0.4 s, one "init" by 0.6 s.
  Seconds(0.4);
  EXPECT_TRUE(seen.empty());
  Seconds(0.2);
  EXPECT_EQ(seen, (std::vector<std::string>{"init"}));
  // A further call runs the whole delay again and fires a second time, so OnInit is not a one-shot
  // event.
  activity.OnActivityInit();
  Seconds(0.6);
  EXPECT_EQ(seen, (std::vector<std::string>{"init", "init"}));
}

TEST_F(ActivityTest, CompletionShowsTheRewardLogsFiresAndTakesTheControls) {
  Activity& activity = OwnActivity(0);
  activity.gameObject().SetActive(true);
  Frames(1);
  // The argument is a delay in seconds before the panel: still hidden at 0.9 s, shown by 1.1 s.
  activity.ActivityComplete(1);
  Seconds(0.9);
  EXPECT_FALSE(Shown("MissionCompletePanel"));
  Seconds(0.2);
  EXPECT_TRUE(Shown("MissionCompletePanel"));
  EXPECT_EQ(TextOf("MissionRewardTxt"), "X100");
  EXPECT_TRUE(log.Contains("testMission Activity Completed"));
  EXPECT_EQ(seen, (std::vector<std::string>{"init", "complete"}));
  EXPECT_FALSE(CanControl());
}

TEST_F(ActivityTest, FailureShowsTheFailedPanelFiresAndTakesTheControls) {
  Activity& activity = OwnActivity(0);
  activity.gameObject().SetActive(true);
  Frames(1);
  // No time is stepped after this call, so the panel, the event and the loss of control must all
  // come before it returns.
  activity.ActivityFailed();
  EXPECT_TRUE(Shown("MissionFailedPanel"));
  EXPECT_FALSE(Shown("MissionCompletePanel"));
  EXPECT_EQ(seen, (std::vector<std::string>{"init", "failed"}));
  EXPECT_FALSE(CanControl());
}

TEST_F(ActivityTest, CurrentActivityCompleteSkipsTheCurrentOneAndBeforeAnyOnlyLogs) {
  // This manager has shown no activity, so it has no current one to complete. It is tried first
  // because the panel must still be hidden for its check; the real manager's call then opens the
  // panel.
  auto& empty = world.ActiveScene()->CreateObject("spareManager").AddComponent<ActivityManager>();
  empty.CurrentActivityComplete();
  EXPECT_TRUE(log.ContainsFragment("no activity has been shown"));
  EXPECT_FALSE(Shown("MissionCompletePanel"));
  Activities().CurrentActivityComplete();
  EXPECT_TRUE(Shown("MissionCompletePanel"));
  EXPECT_TRUE(log.Contains("morningRounds Skip"));
}

TEST_F(ActivityTest, NextPaysOnceMovesTheLevelsOnAndGivesTheControlsBack) {
  // The purse starts at 40, not at zero, so the 140 checked below shows that the reward of 100 is
  // added to the cash and does not replace it.
  world.prefs().SetInt(progress::kCash.name, 40);
  Activities().currentActivity->ActivityComplete();
  ASSERT_EQ(Click("nextButton"), engine::ClickOutcome::Clicked);
  // Calls Next a second time, past the button. Were it not ignored, the cash would be 240 and the
  // activity number 2.
  Part<furlong::freeroam::MissionFlow>("hud").Next();
  EXPECT_EQ(Pref(progress::kCash), 140);
  EXPECT_EQ(Pref(progress::kActivity), 1);
  EXPECT_EQ(Pref(progress::kLevel), 1);
  EXPECT_EQ(Pref(progress::kUnlockLevel), 1);
  EXPECT_FALSE(Shown("MissionCompletePanel"));
  EXPECT_EQ(Activities().currentActivity->gameObject().name, "blanketRun");
  EXPECT_TRUE(CanControl());
  // The mission card takes its title in a frame of its own, while the values above hold as soon as
  // Next has run.
  Frames(1);
  EXPECT_EQ(TextOf("missionTitle"), "The saddle blanket");
}

TEST_F(ActivityTest, RetryStartsTheActivityAgainFromItsSpot) {
  Activities().currentActivity->ActivityFailed();
  // Moves the player well away first, so that standing at barnYard afterwards is the work of the
  // retry and not left over from the first start.
  Player().SetWorldPosition({20, 0, 20});
  ASSERT_EQ(Click("retryButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("MissionFailedPanel"));
  EXPECT_TRUE(CanControl());
  EXPECT_EQ(Player().WorldPosition(), Obj("barnYard").WorldPosition());
  // Hidden by hand, because the first start may have left it on. Its return within 0.6 s shows
  // that the retry ran the start again.
  Obj("groomTrigger").SetActive(false);
  Seconds(0.6);
  EXPECT_TRUE(Shown("groomTrigger"));
}

class LastMissionDoneTest : public ActivityTest {
 protected:
  void SetUp() override {
    // Has to come before the base SetUp, so that the world already starts at activity 3, as the
    // first title check expects.
    firstActivity = 3;
    ActivityTest::SetUp();
  }
};

TEST_F(LastMissionDoneTest, WithNoActivityLeftTheCardSaysSoAndTheMeadowStaysFree) {
  EXPECT_EQ(TextOf("missionTitle"), "Home to the paddock");
  Activities().currentActivity->ActivityComplete();
  ASSERT_EQ(Click("nextButton"), engine::ClickOutcome::Clicked);
  Frames(1);
  // The number moves from 3 to 4, past the last mission. The card then falls back to its free roam
  // texts, and the player still gets control back.
  EXPECT_EQ(Pref(progress::kActivity), 4);
  EXPECT_EQ(TextOf("missionTitle"), "Free roam");
  EXPECT_EQ(TextOf("missionObjective"), "No missions left. The meadow is yours to roam.");
  EXPECT_TRUE(CanControl());
}

class PaddockLeadTest : public ActivityTest {
 protected:
  void SetUp() override {
    firstActivity = 3;
    ActivityTest::SetUp();
  }
};

TEST_F(PaddockLeadTest, OnlyTheHorseInThePaddockEndsTheMission) {
  ASSERT_TRUE(Shown("paddockTrigger"));
  // The player goes in alone and waits 1.5 s, the same time the horse gets below, so the wait by
  // itself can't explain the completion.
  StepInto("paddockTrigger");
  Seconds(1.5);
  EXPECT_FALSE(Shown("MissionCompletePanel")) << "the player alone leads no horse home";
  // Puts the horse's origin one metre below that of the trigger.
  Obj("followerHorse")
      .SetWorldPosition(Obj("paddockTrigger").WorldPosition() - engine::Vec3{0, 1, 0});
  Seconds(1.5);
  EXPECT_TRUE(Shown("MissionCompletePanel"));
  EXPECT_EQ(TextOf("MissionRewardTxt"), "X250");
}

}  // namespace
}  // namespace freeroam_test

namespace freeroam_test {
namespace {

class BlanketRunTest : public ActivityTest {
 protected:
  void SetUp() override {
    firstActivity = 1;
    ActivityTest::SetUp();
  }
};

TEST_F(BlanketRunTest, TheBlanketFetchedAndBroughtBackInTimeCompletesTheMission) {
  EXPECT_TRUE(Shown("blanketCountdownText"));
  EXPECT_TRUE(Shown("saddleBlanket"));
  StepInto("blanketPickup");
  ASSERT_EQ(Ui().ActionButton->caption, "Pick up");
  // The click hides both the blanket and its pickup trigger, so the same blanket can't be picked
  // up twice.
  ASSERT_EQ(Click("ActionButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("saddleBlanket"));
  EXPECT_FALSE(Shown("blanketPickup"));
  StepInto("blanketDelivery");
  // The countdown goes at the moment of delivery, while the completion panel gets another 0.6 s to
  // appear.
  EXPECT_FALSE(Shown("blanketCountdown"));
  Seconds(0.6);
  EXPECT_TRUE(Shown("MissionCompletePanel"));
  EXPECT_EQ(TextOf("MissionRewardTxt"), "X150");
  // The countdown it stopped never fails the mission.
  Seconds(45);
  EXPECT_FALSE(Shown("MissionFailedPanel"));
}

}  // namespace
}  // namespace freeroam_test
