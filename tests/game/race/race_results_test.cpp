/*
 * Runs whole races in the gameplay scene and checks what follows the finish: the finish camera,
 * the leaderboard, the stars, the reward and the tutorial flags. A test stores its choice, loads
 * the scene and then puts the carts just short of the line, so that it decides the finishing order
 * without riding the full distance. The claim goes through the scene's own buttons: next, one of
 * the two claims, then next again, after which the derby loads. Preferences outlast the scene,
 * which is how one race's result reaches the next race of the same test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/path.h"
#include "game/progress/pref_keys.h"
#include "tests/game/race/race_scene_fixture.h"

namespace furlong::race {
namespace {

// With the player this makes a field of eight, so places run from 1 to 8 and leaderboard rows from
// 0 to 7.
constexpr int kOpponents = 7;

// Steps shared by the tests below. An ASSERT that fails inside a helper returns from that helper
// only, so the test itself runs on and may report further failures.
class RaceResultsTest : public RaceSceneTest {
 protected:
  // The only horse owned, so the default horse 0 of Choose rides it, and its name is the one to
  // look for on the leaderboard.
  RaceResultsTest() { Own({testing_support::HorseRecord("Bramble", {.skills = {4, 4, 4, 4, 4}})}); }

  // Starts the chosen race and brings the player over the line in `place`, then waits out the
  // finish camera.
  void FinishIn(int place) {
    Visit();
    CrossIn(place);
  }

  // The opponents ahead of the player are put just short of the line and cross first.
  void CrossIn(int place) {
    StartRace();
    const RaceManager& race = Manager();
    // The line in the carts' own path units, not metres. The fallback of 0 picks the first tier
    // and race when nothing is stored; Pref's usual -1 would become a huge index in the cast.
    const float line = race.tiers[static_cast<size_t>(Pref("currenTier", 0))]
                           .races[static_cast<size_t>(Pref("currentRace", 0))]
                           .trackLength /
                       engine::kMetresPerPathUnit;
    // For place 3, opponents 0 and 1 wait 0.04 short of the line and the player 0.3 short, so two
    // cross first. For place 1 the loop moves nobody.
    for (int i = 0; i < place - 1; ++i)
      Opponent(static_cast<size_t>(i)).racerDollyCart->position = line - 0.04f;
    Player().racerDollyCart->position = line - 0.3f;
    // Ends on the frame that gives the player a place. The limit of 600 frames lets a player who
    // never crosses fail the check below instead of hanging the test.
    for (int frame = 0; frame < 600 && Player().GetRacerPosition() == 0; ++frame) Frames(1);
    ASSERT_EQ(Player().GetRacerPosition(), place);
    Seconds(3.1);
  }

  // Needs the leaderboard on screen, as CrossIn leaves it. The same next button is pressed twice:
  // first to reach the rewards, then, once a claim is made, to collect and leave.
  void ClaimAndLeave(bool doubled) {
    ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
    ASSERT_EQ(Click(doubled ? "claimDoubleButton" : "claimSimpleButton"),
              engine::ClickOutcome::Clicked);
    ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
    Seconds(2.1);
    ASSERT_EQ(SceneName(), furlong::scene::kDerby);
  }

  // Runs one whole race of the first tier and claims it plainly.
  void RaceAndClaim(int32_t race, int place) {
    Choose(0, race);
    FinishIn(place);
    ClaimAndLeave(false);
  }

  // Counts the stars on screen but not which ones they are.
  int StarsShown() const {
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += Shown("stars[" + std::to_string(i) + "]") ? 1 : 0;
    return shown;
  }
  // The key is built from the names held by the loaded scene's manager, so ask for it before
  // leaving for the derby, which is empty here.
  std::string StatusKey(size_t race = 0) const {
    const auto& tier = Manager().tiers[0];
    return progress::RaceStatusKey(tier.tierName, tier.races[race].race).name;
  }
};

// One finish and one choice of claim. The amount shown is the place's reward before the claim
// changes it: second place shows 200, then pays 100 plain or 400 doubled.
struct RewardCase {
  int place;
  bool doubled;
  int32_t shown;
  int32_t paid;
};

// GoogleTest finds this by its name and argument type, and uses it to describe the case when a
// test fails.
void PrintTo(const RewardCase& c, std::ostream* out) {
  *out << "place " << c.place << (c.doubled ? " doubled" : " plain");
}

class RewardTableTest : public RaceResultsTest, public ::testing::WithParamInterface<RewardCase> {};

// With a base reward of 300: places 1, 2, 3 and 4 to 8 give 300, 200, 100 and 60; the plain
// claim pays half, the double claim twice, whether or not an advertisement could be shown.
TEST_P(RewardTableTest, PaysThePlacesRewardHalvedOrDoubled) {
  const RewardCase& c = GetParam();
  FirstRaceDone();
  Choose(0, 0);
  world.prefs().SetInt("cash", 1000);
  Visit();
  // Set on the manager of the scene already loaded, which is why CrossIn follows and not FinishIn:
  // that would load the scene again and lose the change.
  Manager().tiers[0].races[0].raceRewards = 300;
  CrossIn(c.place);
  EXPECT_TRUE(Shown("leaderBoardUI"));
  ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("rewardsUI"));
  EXPECT_FALSE(Shown("horseImage"));
  EXPECT_FALSE(Shown("nextLeaderboardButton"));
  EXPECT_EQ(TextOf("rewardText"), std::to_string(c.shown));
  EXPECT_EQ(TextOf("rewardx2Text"), std::to_string(2 * c.shown));
  ASSERT_EQ(Click(c.doubled ? "claimDoubleButton" : "claimSimpleButton"),
            engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("rewardsOptionParent"));
  EXPECT_TRUE(Shown("rewardClaimedParent"));
  EXPECT_EQ(TextOf("calimedRewardText"), std::to_string(c.paid));
  // The claim only announces the sum; the next press adds it. Third place doubled leaves 1000 here
  // and 1200 after the press.
  EXPECT_EQ(Pref("cash"), 1000);
  ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
  EXPECT_EQ(Pref("cash"), 1000 + c.paid);
}

INSTANTIATE_TEST_SUITE_P(
    Race, RewardTableTest,
    ::testing::Values(RewardCase{1, false, 300, 150}, RewardCase{2, false, 200, 100},
                      RewardCase{3, false, 100, 50}, RewardCase{4, false, 60, 30},
                      RewardCase{1, true, 300, 600}, RewardCase{2, true, 200, 400},
                      RewardCase{3, true, 100, 200}, RewardCase{5, true, 60, 120}),
    [](const auto& info) {
      // Test names must be unique and made of letters and digits, so first place gives Place1Plain
      // and Place1Doubled.
      return "Place" + std::to_string(info.param.place) +
             (info.param.doubled ? "Doubled" : "Plain");
    });

TEST_F(RaceResultsTest, TheFinishShowsTheFinishCameraThenTheLeaderboardWithTheField) {
  FirstRaceDone();
  Choose(0, 1);
  Visit();
  StartRace();
  const float line = Manager().tiers[0].races[1].trackLength / engine::kMetresPerPathUnit;
  // Only opponent 4 is put ahead, so it comes first and the player second. Rows count from 0,
  // which puts them in rows 0 and 1.
  Opponent(4).racerDollyCart->position = line - 0.04f;
  Player().racerDollyCart->position = line - 0.3f;
  while (Player().GetRacerPosition() == 0) Frames(1);
  EXPECT_FALSE(Shown("raceControls"));
  EXPECT_FALSE(Shown("playerCams"));
  EXPECT_TRUE(Shown("finishCams[1]"));
  EXPECT_FALSE(Shown("finishCams[0]"));
  EXPECT_FALSE(Shown("leaderBoardUI"));
  for (size_t i = 0; i < kOpponents; ++i) EXPECT_FLOAT_EQ(Opponent(i).speedMultiplier, 100);
  Seconds(3.1);
  EXPECT_TRUE(Shown("leaderBoardUI"));
  EXPECT_EQ(TextOf("leaderboardPositionText"), "2nd");
  EXPECT_EQ(TextOf("horseNames[0]"), Manager().racerAIHorseData[4].horseName);
  EXPECT_EQ(TextOf("horseNames[1]"), "Bramble");
  EXPECT_TRUE(Shown("positionHighlight[1]"));
  EXPECT_FALSE(Shown("positionHighlight[0]"));
  // Opponents behind crawl; their rows keep what the scene put there.
  EXPECT_EQ(TextOf("horseNames[7]"), "\u2014");
  EXPECT_EQ(Manager().leaderBoardData[1].horseName, "Bramble");
  EXPECT_FALSE(Shown("raceCompleteTut"));
}

TEST_F(RaceResultsTest, OpponentsCrossingAfterThePlayerFillTheirRows) {
  FirstRaceDone();
  Choose(0, 0);
  FinishIn(1);
  const float line = Manager().tiers[0].races[0].trackLength / engine::kMetresPerPathUnit;
  // Moved up only once the leaderboard is showing, so this checks that a row is filled while the
  // player is looking at it.
  Opponent(2).racerDollyCart->position = line - 0.04f;
  Seconds(1);
  EXPECT_EQ(Opponent(2).GetRacerPosition(), 2);
  EXPECT_EQ(TextOf("horseNames[1]"), Manager().racerAIHorseData[2].horseName);
  EXPECT_EQ(TextOf("leaderboardPositionText"), "1st");
  EXPECT_TRUE(Shown("positionHighlight[0]"));
}

TEST_F(RaceResultsTest, AWinShowsThreeStarsAndALaterFifthKeepsThemAndTheSavedWin) {
  FirstRaceDone();
  Choose(0, 0);
  FinishIn(1);
  EXPECT_EQ(Pref(StatusKey()), 1);
  EXPECT_EQ(StarsShown(), 3);
  EXPECT_EQ(TextOf("leaderboardPositionText"), "1st");
  ClaimAndLeave(false);

  // The same race again, so that the saved place 1 meets a worse one.
  Choose(0, 0);
  FinishIn(5);
  EXPECT_EQ(Pref(StatusKey()), 1);
  EXPECT_EQ(StarsShown(), 3);
  EXPECT_EQ(TextOf("leaderboardPositionText"), "5th");
  // The reward goes by today's place and not by the saved best: fifth gets a fifth of the base, as
  // 60 from 300.
  EXPECT_EQ(TextOf("rewardText"), std::to_string(Manager().tiers[0].races[0].raceRewards / 5));
}

TEST_F(RaceResultsTest, TheStarsFollowTheBestPlaceEverReached) {
  FirstRaceDone();
  const int expectedStars[] = {0, 1, 2, 3};
  // From worst to best, so each race improves on the saved place and must replace it. Place 4
  // reads entry 0 of the table, no stars, and place 1 reads entry 3.
  for (const int place : {4, 3, 2, 1}) {
    Choose(0, 1);
    FinishIn(place);
    EXPECT_EQ(Pref(StatusKey(1)), place);
    EXPECT_EQ(StarsShown(), expectedStars[4 - place]) << place;
    ClaimAndLeave(true);
  }
}

TEST_F(RaceResultsTest, TheTutorialFlagsAdvanceOneRaceAtATime) {
  // FirstPlay is left unset, so this ride counts as the first race and brings up the tutorial
  // hints.
  Choose(0, 0);
  FinishIn(3);
  EXPECT_TRUE(Shown("raceCompleteTut"));
  ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("raceCompleteTut"));
  ASSERT_EQ(Click("claimSimpleButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("backToRaceSelectTut"));
  ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("backToRaceSelectTut"));
  EXPECT_EQ(Pref("FirstPlay"), 1);
  // Pref falls back to -1, so this says the next flag has not been stored yet.
  EXPECT_EQ(Pref("SecondRaceComplete"), -1);
  Seconds(2.1);
  ASSERT_EQ(SceneName(), furlong::scene::kDerby);

  RaceAndClaim(1, 2);
  EXPECT_EQ(Pref("SecondRaceComplete"), 1);
  EXPECT_EQ(Pref("ThirdRaceComplete"), -1);
  // Fourth place earns no star but still moves the tutorial on.
  RaceAndClaim(2, 4);
  EXPECT_EQ(Pref("ThirdRaceComplete"), 1);

  // With all three flags set, riding the first race again must neither show the hints nor change a
  // flag.
  Choose(0, 0);
  FinishIn(1);
  EXPECT_FALSE(Shown("raceCompleteTut"));
  ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
  ASSERT_EQ(Click("claimSimpleButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("backToRaceSelectTut"));
  ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
  for (const char* flag : {"FirstPlay", "SecondRaceComplete", "ThirdRaceComplete"})
    EXPECT_EQ(Pref(flag), 1) << flag;
}

// A double tap would otherwise pay twice and move the tutorial on by two steps.
TEST_F(RaceResultsTest, NextPaysOnceEvenWhenTappedAgainWhileLeaving) {
  Choose(0, 0);
  FinishIn(1);
  ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
  ASSERT_EQ(Click("claimDoubleButton"), engine::ClickOutcome::Clicked);
  // First place earns the whole base reward and the double claim pays it twice.
  const int32_t paid = 2 * Manager().tiers[0].races[0].raceRewards;
  EXPECT_EQ(TextOf("calimedRewardText"), std::to_string(paid));
  ASSERT_EQ(Click("nextLeaderboardButton"), engine::ClickOutcome::Clicked);
  // Short of the delay before the derby loads, so the race scene and its manager are still there
  // for the second tap.
  Seconds(1);
  EXPECT_TRUE(Shown("loading"));
  Manager().Next();
  // No cash was stored before, so the balance is the one payment; a second would make it twice as
  // much.
  EXPECT_EQ(Pref("cash"), paid);
  EXPECT_EQ(Pref("FirstPlay"), 1);
  EXPECT_EQ(Pref("SecondRaceComplete"), -1);
  Seconds(1.1);
  EXPECT_EQ(SceneName(), furlong::scene::kDerby);
  EXPECT_EQ(world.clock().timeScale, 1);
  EXPECT_TRUE(log.Contains("BGM not found", engine::LogLevel::Error));
}

}  // namespace
}  // namespace furlong::race
