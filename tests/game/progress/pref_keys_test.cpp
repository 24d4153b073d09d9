/*
 * Checks the names, defaults and flag rule of the saved preferences. Fixed and composed keys are
 * compared with their exact text, then read and written through a store in a temporary folder. The
 * last test opens the same file again to see what was saved.
 */
#include "game/progress/pref_keys.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "tests/support/temp_folder.h"

namespace furlong::progress {
namespace {

class PrefKeysTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder;
  engine::Prefs prefs{folder.Path() / "prefs.json"};
};

// Saved values are found by these exact texts, so correcting a spelling would make existing saves
// read as defaults.
TEST(PrefKeyNames, KeepTheirUnusualSpellings) {
  const struct {
    PrefKey key;
    const char* name;
  } cases[] = {
      {kCurrenTier, "currenTier"},
      {kUnlockStableSlot2, "UnlockStableSlot2"},
      {kHorseUpGraded, "HorseUpGraded"},
      {kMyRewardKey, "MY_REWARD_KEY"},
      {kShowAds, "Show_Ads"},
      {kFirstHorse, "firstHorse"},
      {kCash, "cash"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key.name, c.name);
}

TEST(ComposedKeys, ModeUnlockedPutsTheIndexInDecimalBetweenTheWords) {
  EXPECT_EQ(ModeUnlockedKey(0), (ComposedKey{"Mode0Unlocked", 0}));
  EXPECT_EQ(ModeUnlockedKey(2).name, "Mode2Unlocked");
  EXPECT_EQ(ModeUnlockedKey(12).name, "Mode12Unlocked");
}

TEST(ComposedKeys, RaceStatusJoinsTierRaceAndPosKeepingSpaces) {
  // The parts are joined with no separator, and a race without a saved result reads as
  // kNeverFinished, which is 10.
  EXPECT_EQ(RaceStatusKey("Tier A", "R1"), (ComposedKey{"Tier AR1pos", kNeverFinished}));
  EXPECT_EQ(RaceStatusKey("Class D Cup", "Spring Mile").name, "Class D CupSpring Milepos");
  EXPECT_EQ(RaceStatusKey("", "").name, "pos");
}

TEST_F(PrefKeysTest, FirstStartReadsEveryDefault) {
  EXPECT_EQ(Read(prefs, kCash), 0);
  EXPECT_FALSE(IsSet(prefs, kGotWelcomeReward));
  EXPECT_EQ(Read(prefs, kStableSlotsUnlocked), 0);
  EXPECT_EQ(Read(prefs, kCurrentPlayerColor), 0);
  EXPECT_EQ(Read(prefs, RaceStatusKey("Tier A", "R1")), 10);
  EXPECT_EQ(Read(prefs, kShowAds), 0);
  EXPECT_FALSE(IsSet(prefs, ModeUnlockedKey(0)));
}

// A flag is compared with 1, not tested for being non-zero, so 2 and -1 count as not set.
TEST_F(PrefKeysTest, FlagIsSetOnlyWhenItHoldsExactlyOne) {
  const struct {
    int32_t stored;
    bool set;
  } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    Write(prefs, kFirstPlay, c.stored);
    EXPECT_EQ(IsSet(prefs, kFirstPlay), c.set) << c.stored;
  }
}

TEST_F(PrefKeysTest, WritesGoUnderTheExactNameAndSurviveARestart) {
  Write(prefs, kCurrenTier, 3);
  SetFlag(prefs, ModeUnlockedKey(0));
  Write(prefs, RaceStatusKey("Tier A", "R1"), 2);

  // The first store is still open here, so the writes must already be in the file without it being
  // closed.
  const engine::Prefs reopened(folder.Path() / "prefs.json");
  EXPECT_EQ(reopened.GetInt("currenTier"), 3);
  EXPECT_FALSE(reopened.HasKey("currentTier"));
  EXPECT_EQ(reopened.GetInt("Mode0Unlocked"), 1);
  EXPECT_EQ(reopened.GetInt("Tier AR1pos"), 2);
}

}  // namespace
}  // namespace furlong::progress
