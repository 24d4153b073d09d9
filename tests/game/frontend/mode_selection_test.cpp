/*
 * Covers the screen where a mode is picked: which modes are locked, what a tap on a card changes,
 * and where the play and back buttons lead. Locks are worked out from stored keys when the scene
 * opens, so the fixture leaves opening to each test, which can write its keys first. A selection
 * moves the highlight and then brings up either the play button or the coming soon panel, which
 * covers the cards until closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frontend/mode_selection.h"
#include "game/progress/pref_keys.h"
#include "game/services/adds_calling.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace furlong::frontend {
namespace {

using progress::ModeUnlockedKey;

class ModeSelectionTest : public FrontendTest {
 protected:
  // Registers what the tests rely on but does not open the scene, since stored keys have to be in
  // place before that.
  ModeSelectionTest() {
    world.CreateObject("AddsCalling").AddComponent<services::AddsCalling>();
    StandIn("Derby");
  }

  // Reads field[0] to field[2] in mode order: Derby, Steeplechase, FreeRoam.
  std::vector<bool> Visible(const char* field) {
    std::vector<bool> shown;
    for (size_t mode = 0; mode < 3; ++mode) shown.push_back(Shown(engine::Indexed(field, mode)));
    return shown;
  }
};

TEST_F(ModeSelectionTest, StartsWithTheDerbyUnlockedThePlayButtonHiddenAndTheOthersLocked) {
  Open("ModeSelection");
  // Opening the screen writes this key itself, as a fresh install has no value stored for the
  // Derby.
  EXPECT_EQ(Pref(ModeUnlockedKey(0).name), 1);
  EXPECT_FALSE(Shown("playButton"));
  EXPECT_EQ(Visible("modeLocks"), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(Visible("modeHighlights"), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(Shown("commingSoonPanel"));
  EXPECT_TRUE(log.Contains("In Mode Selection"));
}

TEST_F(ModeSelectionTest, LocksFollowTheStoredKeys) {
  SetPref(ModeUnlockedKey(2).name, 1);
  // Only the value 1 unlocks a mode, so a stored 2 leaves the lock of mode 1 showing.
  SetPref(ModeUnlockedKey(1).name, 2);
  Open("ModeSelection");
  EXPECT_EQ(Visible("modeLocks"), (std::vector<bool>{false, true, false}));
}

TEST_F(ModeSelectionTest, FreeRoamOpensOnceTheThirdRaceIsDoneAndSteeplechaseNever) {
  struct Row {
    int32_t thirdRaceComplete;
    std::vector<bool> locks;
    int32_t freeRoamKey;
  };
  // The row that unlocks must stay last. Preferences outlive the reopening, so the key it sets to
  // 1 would break a later row that expects 0, and the taps after the loop need free roam open.
  const Row rows[] = {
      {0, {false, true, true}, 0}, {2, {false, true, true}, 0}, {1, {false, true, false}, 1}};
  for (const Row& row : rows) {
    SetPref(progress::kThirdRaceComplete.name, row.thirdRaceComplete);
    Open("ModeSelection");
    EXPECT_EQ(Visible("modeLocks"), row.locks) << row.thirdRaceComplete;
    EXPECT_EQ(Pref(ModeUnlockedKey(2).name), row.freeRoamKey) << row.thirdRaceComplete;
    EXPECT_EQ(Pref(ModeUnlockedKey(1).name), 0);
  }
  // Free roam is tapped first because the steeplechase brings up the panel that would cover its
  // card.
  ASSERT_EQ(Click("freeRoamButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("playButton"));
  EXPECT_FALSE(Shown("commingSoonPanel"));
  ASSERT_EQ(Click("steepleChaseButton"), engine::ClickOutcome::Clicked);
  EXPECT_FALSE(Shown("playButton"));
  EXPECT_TRUE(Shown("commingSoonPanel"));
}

// Selections made one after another, each with what the screen shows afterwards.
struct Selection {
  // A tap and the state expected right after it; the mode is the card's index from 0 to 2.
  const char* button;
  int32_t mode;
  bool playShown;
  bool comingSoonShown;
};

void PrintTo(const Selection& selection, std::ostream* out) {
  *out << selection.button;
}

class ModeSelectionSequence : public ModeSelectionTest,
                              public ::testing::WithParamInterface<std::vector<Selection>> {};

TEST_P(ModeSelectionSequence, SelectingAModeHighlightsItAndOffersPlayOnlyWhenUnlocked) {
  Open("ModeSelection");
  for (const Selection& selection : GetParam()) {
    const std::string name = selection.button;
    // The panel left by a locked mode would swallow the next tap, so it is closed before going on.
    if (Shown("commingSoonPanel")) {
      ASSERT_EQ(Click("commingSoonCloseButton"), engine::ClickOutcome::Clicked);
    }
    // Clearing the log each round ensures that the message found below comes from this tap, even
    // when a sequence selects a mode twice.
    log.Clear();
    ASSERT_EQ(Click(name), engine::ClickOutcome::Clicked) << name;
    EXPECT_EQ(Get<ModeSelection>("modeSelection").selectedMode(), selection.mode) << name;
    EXPECT_EQ(Shown("playButton"), selection.playShown) << name;
    EXPECT_EQ(Shown("commingSoonPanel"), selection.comingSoonShown) << name;
    // Exactly one highlight may show: mode 2 expects false, false, true.
    std::vector<bool> highlighted(3, false);
    highlighted[static_cast<size_t>(selection.mode)] = true;
    EXPECT_EQ(Visible("modeHighlights"), highlighted) << name;
    // The logged text has no space after the number, as in "Mode 1Selected".
    EXPECT_TRUE(log.Contains("Mode " + std::to_string(selection.mode) + "Selected")) << name;
  }
}

constexpr const char* kModeNames[] = {"Derby", "Steeplechase", "FreeRoam"};
const Selection kDerby{"derbyButton", 0, true, false};
const Selection kSteeplechase{"steepleChaseButton", 1, false, true};
// Free roam counts as locked here because these sequences store no finished third race.
const Selection kFreeRoam{"freeRoamButton", 2, false, true};

INSTANTIATE_TEST_SUITE_P(Sequences, ModeSelectionSequence,
                         ::testing::Values(std::vector<Selection>{kDerby},
                                           std::vector<Selection>{kDerby, kSteeplechase},
                                           std::vector<Selection>{kFreeRoam, kDerby, kFreeRoam},
                                           std::vector<Selection>{kSteeplechase, kDerby}),
                         [](const auto& info) {
                           // Joins the mode names into a valid test name: free roam, derby, free
                           // roam becomes FreeRoamThenDerbyThenFreeRoam.
                           std::string name;
                           for (const Selection& selection : info.param)
                             name += (name.empty() ? "" : "Then") +
                                     std::string(kModeNames[selection.mode]);
                           return name;
                         });

TEST_F(ModeSelectionTest, TheComingSoonPanelCoversTheCardsUntilClosed) {
  Open("ModeSelection");
  Click("steepleChaseButton");
  EXPECT_EQ(Click("derbyButton"), engine::ClickOutcome::Covered);
  Click("commingSoonCloseButton");
  EXPECT_FALSE(Shown("commingSoonPanel"));
  EXPECT_EQ(Click("derbyButton"), engine::ClickOutcome::Clicked);
}

TEST_F(ModeSelectionTest, PlayGoesToTheDerbyAfterTwoSecondsWithoutAnAd) {
  Open("ModeSelection");
  Click("derbyButton");
  // Drops the lines logged so far, so that the last check covers just the time from the play tap
  // to the Derby.
  log.Clear();
  ASSERT_EQ(Click("playButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("loading"));
  Seconds(1.9);
  EXPECT_EQ(SceneName(), "ModeSelection");
  Seconds(0.2);
  EXPECT_EQ(SceneName(), "Derby");
  // The ad facade is present, so a request from this exit would have had something to answer it.
  EXPECT_FALSE(log.Contains("AddsCalling.ShowAds()"));
}

TEST_F(ModeSelectionTest, BackGoesToTheMainMenuAfterTwoSeconds) {
  Open("ModeSelection");
  ASSERT_EQ(Click("backButton"), engine::ClickOutcome::Clicked);
  EXPECT_TRUE(Shown("loading"));
  Seconds(1.9);
  EXPECT_EQ(SceneName(), "ModeSelection");
  Seconds(0.2);
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(ModeSelectionTest, AnIndexThatNamesNoModeIsIgnored) {
  Open("ModeSelection");
  // Gives the screen a valid selection that both bad calls must leave in place.
  Click("derbyButton");
  auto& screen = Get<ModeSelection>("modeSelection");
  // The nearest indices outside the range 0 to 2; each must log an error and change nothing.
  for (const int32_t mode : {-1, 3}) {
    screen.SelectMode(mode);
    EXPECT_TRUE(log.Contains("There is no mode " + std::to_string(mode), engine::LogLevel::Error));
  }
  EXPECT_EQ(screen.selectedMode(), 0);
  EXPECT_TRUE(Shown("playButton"));
}

}  // namespace
}  // namespace furlong::frontend
