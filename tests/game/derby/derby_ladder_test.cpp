/*
 * Plays the derby screen by clicking its buttons by name, then checks the stars, locks, paging,
 * picks and exits it shows. Tests that need progress first save finishing places to the prefs; the
 * scene load that follows turns those places into stars, a stored total and open or locked races.
 * Race, tier and event indices count from zero throughout. Expected names and thresholds are read
 * from the content rather than written out, so some tests first assert that a threshold lies in
 * the range their star counts rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content_path.h"
#include "game/derby/derby_content.h"
#include "game/derby/derby_stars.h"
#include "game/progress/pref_keys.h"
#include "tests/game/derby/derby_scene_fixture.h"

namespace furlong::derby {
namespace {

std::string Indexed(const std::string& field, size_t index) {
  return field + "[" + std::to_string(index) + "]";
}

class DerbyLadderTest : public DerbySceneTest {
 protected:
  // Saves a place straight to the prefs without running a race. Call it before Visit, which loads
  // the scene that reads it. The indices are not range checked.
  void Finish(size_t tier, size_t race, int32_t place) {
    RecordFinish(world.prefs(), tiers[tier], tiers[tier].races[race], place);
  }
  // How many of race i's star objects show.
  int StarsShown(size_t race) const {
    // The object names count races from one but stars from zero, so race 0 looks at race1Stars[0]
    // to race1Stars[2].
    int shown = 0;
    for (size_t i = 0; i < 3; ++i)
      shown += Shown(Indexed("race" + std::to_string(race + 1) + "Stars", i)) ? 1 : 0;
    return shown;
  }

  // The ladder the scene shows, as the content gives it.
  const std::vector<DerbyTier> tiers = LoadDerbyTiers(ContentFolder());
};

TEST_F(DerbyLadderTest, AFirstVisitWritesZeroStarsAndOpensOnlyTheFirstRace) {
  ASSERT_FALSE(world.prefs().HasKey(progress::kTotalStars.name));
  Visit();
  // Pref answers -1 for a missing key, so 0 proves that the visit wrote the total.
  EXPECT_EQ(Pref(progress::kTotalStars.name), 0);
  EXPECT_EQ(TextOf("totalStarsText"), "0");
  EXPECT_EQ(TextOf("tierHeadingText"), tiers[0].tierName);
  EXPECT_EQ(TextOf("horseClassText"), tiers[0].horseClassName);
  // Nine is three races at three stars each.
  EXPECT_EQ(TextOf("currentTierStarsText"), "0/9");
  EXPECT_FALSE(Shown("tierLock"));
  EXPECT_FALSE(Shown("prevTierButton"));
  EXPECT_TRUE(Shown("nextTierButton"));
  EXPECT_FALSE(Shown("playButton"));
  EXPECT_TRUE(Sent("In_Derby_Select"));

  EXPECT_FALSE(Shown("raceLock[0]"));
  EXPECT_TRUE(Shown("racePositions[0]"));
  EXPECT_EQ(StarsShown(0), 0);
  EXPECT_EQ(TextOf("raceNameText[0]"), tiers[0].races[0].race);
  EXPECT_EQ(TextOf("raceDistanceText[0]"), tiers[0].races[0].distance);
  EXPECT_EQ(TextOf("raceRewardText[0]"), std::to_string(tiers[0].races[0].raceRewards));
  for (size_t race = 1; race < 3; ++race) {
    // With no stars earned, a race asking for 0 would be open and the lock checks below would fail
    // for a content reason.
    ASSERT_GT(tiers[0].races[race].starsReqForUnlock, 0);
    EXPECT_TRUE(Shown(Indexed("raceLock", race)));
    EXPECT_FALSE(Shown(Indexed("racePositions", race)));
    EXPECT_EQ(TextOf(Indexed("raceLockStarsText", race)),
              std::to_string(tiers[0].races[race].starsReqForUnlock));
    // A locked race cannot be pressed.
    EXPECT_EQ(TryClick(Indexed("raceButtons", race)), engine::ClickOutcome::NotInteractable);
  }
  // The refused clicks above must not have picked a race and brought up the play button.
  EXPECT_FALSE(Shown("playButton"));
}

TEST_F(DerbyLadderTest, AWinAfterASecondRaisesTheStarsAndALaterFifthChangesNothing) {
  Finish(0, 0, 2);
  Visit();
  EXPECT_EQ(StarsShown(0), 2);
  EXPECT_EQ(Pref(progress::kTotalStars.name), 2);
  EXPECT_EQ(TextOf("totalStarsText"), "2");
  EXPECT_EQ(TextOf("currentTierStarsText"), "2/9");

  // Stars follow the best place and do not add up over finishes: a second and then a win give 3,
  // not 2 + 3 = 5.
  Finish(0, 0, 1);
  Visit();
  EXPECT_EQ(StarsShown(0), 3);
  EXPECT_EQ(Pref(progress::kTotalStars.name), 3);

  // Fifth is worse than the saved first place, so the save keeps 1 and the stars stay at 3.
  Finish(0, 0, 5);
  Visit();
  EXPECT_EQ(StarsShown(0), 3);
  EXPECT_EQ(Pref(progress::kTotalStars.name), 3);
  EXPECT_EQ(TextOf("currentTierStarsText"), "3/9");
}

TEST_F(DerbyLadderTest, EachRaceShowsItsOwnStarsAndOpensWithEnoughOfThem) {
  Finish(0, 0, 1);
  Finish(0, 1, 3);
  // A win and a third place give 3 + 1 = 4 stars, so the second race opens only if it asks for 4
  // or fewer.
  ASSERT_LE(tiers[0].races[1].starsReqForUnlock, 4);
  Visit();
  EXPECT_EQ(StarsShown(0), 3);
  EXPECT_EQ(StarsShown(1), 1);
  EXPECT_EQ(Pref(progress::kTotalStars.name), 4);
  EXPECT_EQ(TextOf("currentTierStarsText"), "4/9");
  EXPECT_FALSE(Shown("raceLock[1]"));
  EXPECT_EQ(TryClick("raceButtons[1]"), engine::ClickOutcome::Clicked);
}

TEST_F(DerbyLadderTest, ATierMetOnlyWithTheStarsOfHigherTiersStaysLocked) {
  // Every race of the two highest tiers won: more stars than the second tier asks for, but all
  // of them above it.
  for (size_t tier = 2; tier < 4; ++tier)
    for (size_t race = 0; race < 3; ++race) Finish(tier, race, 1);
  // Two tiers of three wins give 2 × 3 × 3 = 18 stars. The threshold must lie within that total,
  // and above 0, for the lock to prove that stars from higher tiers are left out.
  ASSERT_LE(tiers[1].starsReqForUnlock, 18);
  ASSERT_GT(tiers[1].starsReqForUnlock, 0);
  Visit();
  EXPECT_EQ(Pref(progress::kTotalStars.name), 18);
  EXPECT_EQ(TextOf("totalStarsText"), "18");

  Click("nextTierButton");
  EXPECT_EQ(TextOf("tierHeadingText"), tiers[1].tierName);
  EXPECT_TRUE(Shown("tierLock"));
  EXPECT_EQ(TextOf("tierLockStarsText"), std::to_string(tiers[1].starsReqForUnlock));
  // The tier's races count the same stars, so they stay locked with it.
  EXPECT_EQ(TryClick("raceButtons[0]"), engine::ClickOutcome::NotInteractable);
}

TEST_F(DerbyLadderTest, PagingStopsAtBothEndsOfTheLadder) {
  Visit();
  const size_t last = tiers.size() - 1;
  for (size_t tier = 1; tier <= last; ++tier) {
    Click("nextTierButton");
    EXPECT_EQ(TextOf("tierHeadingText"), tiers[tier].tierName);
    EXPECT_EQ(TextOf("horseClassText"), tiers[tier].horseClassName);
    EXPECT_TRUE(Shown("prevTierButton"));
    EXPECT_EQ(Shown("nextTierButton"), tier < last) << "tier " << tier;
  }
  // At the end of the ladder the button is hidden, so the click reports Inactive, where a locked
  // race reports NotInteractable.
  EXPECT_EQ(TryClick("nextTierButton"), engine::ClickOutcome::Inactive);

  // The test and decrement in one step keep the unsigned index from wrapping below zero: with last
  // at 3, the body sees 2, 1, 0.
  for (size_t tier = last; tier-- > 0;) {
    Click("prevTierButton");
    EXPECT_EQ(TextOf("tierHeadingText"), tiers[tier].tierName);
    EXPECT_TRUE(Shown("nextTierButton"));
    EXPECT_EQ(Shown("prevTierButton"), tier > 0) << "tier " << tier;
  }
  EXPECT_EQ(TryClick("prevTierButton"), engine::ClickOutcome::Inactive);
}

TEST_F(DerbyLadderTest, SwitchingTierHidesPlayAndTheHighlightUntilARaceIsPickedAgain) {
  Finish(0, 0, 1);
  Visit();
  Click("raceButtons[0]");
  EXPECT_TRUE(Shown("playButton"));
  EXPECT_TRUE(Shown("raceButtonHighlight[0]"));
  EXPECT_EQ(StarsShown(0), 3);

  Click("nextTierButton");
  EXPECT_FALSE(Shown("playButton"));
  EXPECT_FALSE(Shown("raceButtonHighlight[0]"));
  // The same star objects serve whichever tier is shown, and the second tier's first race has no
  // finish.
  EXPECT_EQ(StarsShown(0), 0);

  Click("prevTierButton");
  // Paging back restores the saved stars but not the earlier pick.
  EXPECT_FALSE(Shown("playButton"));
  EXPECT_EQ(StarsShown(0), 3);
  Click("raceButtons[0]");
  EXPECT_TRUE(Shown("playButton"));
}

TEST_F(DerbyLadderTest, PickingARaceMovesTheOneHighlight) {
  Finish(0, 0, 1);
  Finish(0, 1, 1);
  Visit();
  // Picking the second race before the first makes the highlight move, so one left behind would
  // show.
  Click("raceButtons[1]");
  Click("raceButtons[0]");
  EXPECT_TRUE(Shown("raceButtonHighlight[0]"));
  EXPECT_FALSE(Shown("raceButtonHighlight[1]"));
  EXPECT_FALSE(Shown("raceButtonHighlight[2]"));
}

TEST_F(DerbyLadderTest, LeavingWithoutAChoiceReportsTierZeroRaceZero) {
  // With nothing picked, the event falls back to index 0 for both tier and race.
  Visit();
  Click("backButton");
  EXPECT_TRUE(Sent("Derby_T0_R0_Started"));
}

TEST_F(DerbyLadderTest, EachExitShowsTheOverlayAndLoadsItsSceneAfterItsWait) {
  struct Exit {
    const char* button;
    const char* scene;
    double seconds;
  };
  const Exit exits[] = {
      {"backButton", furlong::scene::kModeSelection, 2},
      {"stableButton", furlong::scene::kHorseStable, 0.5},
  };
  for (const Exit& exit : exits) {
    Visit();
    // TryClick, not Click: the 0.6 s that Click waits afterwards would outlast the stable button's
    // 0.5 s.
    ASSERT_EQ(TryClick(exit.button), engine::ClickOutcome::Clicked) << exit.button;
    EXPECT_TRUE(Shown("loading"));
    // Checks 0.1 s either side of the wait: for the back button, still the derby at 1.9 s and gone
    // at 2.1 s.
    Seconds(exit.seconds - 0.1);
    EXPECT_EQ(world.ActiveScene()->name(), furlong::scene::kDerby) << exit.button;
    Seconds(0.2);
    EXPECT_EQ(world.ActiveScene()->name(), exit.scene) << exit.button;
  }
}

TEST_F(DerbyLadderTest, TheTierReportedOnLeavingIsTheOneShown) {
  Finish(0, 0, 1);
  Finish(0, 1, 1);
  Finish(0, 2, 1);
  // Nine stars below and six here make 15, meant to open the second tier's second race; the
  // assertion on its lock confirms it.
  Finish(1, 0, 1);
  Finish(1, 1, 1);
  Visit();
  Click("nextTierButton");
  ASSERT_FALSE(Shown("raceLock[1]"));
  Click("raceButtons[1]");
  Click("stableButton");
  EXPECT_TRUE(Sent("Derby_T1_R1_Started"));
}

}  // namespace
}  // namespace furlong::derby
