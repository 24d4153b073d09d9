/*
 * Checks the star rules without a scene, on a small hand-built ladder and a prefs file in a
 * temporary folder. RecordFinish saves a race's best place under a key made from the tier and race
 * names; RefreshStatus reads those places back, fills in stars and locks on the tiers passed to
 * it, stores the total and reports it as it grows. Tests therefore save finishes, refresh, then
 * look at both the tiers and the prefs. Assigning a new Ladder between steps drops the results
 * held in memory, so what shows next must come from the prefs.
 */
#include "game/derby/derby_stars.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs.h"
#include "game/progress/pref_keys.h"
#include "tests/support/temp_folder.h"

namespace furlong::derby {
namespace {

Race MakeRace(const char* label, int32_t starsReqForUnlock) {
  Race race;
  race.race = label;
  race.starsReqForUnlock = starsReqForUnlock;
  return race;
}

DerbyTier MakeTier(const char* name, int32_t starsReqForUnlock, std::vector<Race> races) {
  DerbyTier tier;
  tier.tierName = name;
  tier.starsReqForUnlock = starsReqForUnlock;
  tier.races = std::move(races);
  return tier;
}

// Two small tiers; the second opens at 4 stars, its second race at 6.
std::vector<DerbyTier> Ladder() {
  return {MakeTier("Tier D", 0, {MakeRace("R1", 0), MakeRace("R2", 2)}),
          MakeTier("Tier C", 4, {MakeRace("R1", 4), MakeRace("R2", 6)})};
}

class DerbyStarsTest : public ::testing::Test {
 protected:
  // Each reported total is appended to totals, which is not cleared between calls.
  int32_t Refresh() {
    return RefreshStatus(prefs, tiers, [this](int32_t t) { totals.push_back(t); });
  }
  // Changes the prefs alone; the tiers show the result after the next Refresh.
  void Finish(size_t tier, size_t race, int32_t place) {
    RecordFinish(prefs, tiers[tier], tiers[tier].races[race], place);
  }

  // Must stay above prefs: members are built in order, and prefs takes its path from this folder.
  testing_support::TempFolder folder;
  engine::Prefs prefs{folder.Path() / "prefs.json"};
  std::vector<DerbyTier> tiers = Ladder();
  std::vector<int32_t> totals;
};

TEST(StarsForPosition, TheFirstThreePlacesEarnStarsAndAnyOtherKeepsWhatTheRaceHas) {
  struct Row {
    int32_t position, current, stars;
  };
  // Columns are place, stars held, stars expected. The rows with stars already held show that a
  // place outside the first three keeps them: fifth with 3 stays 3.
  const Row rows[] = {{1, 0, 3},  {2, 0, 2},  {3, 0, 1}, {4, 0, 0},  {9, 0, 0},
                      {10, 0, 0}, {10, 2, 2}, {0, 1, 1}, {-1, 0, 0}, {5, 3, 3}};
  for (const Row& row : rows)
    EXPECT_EQ(StarsForPosition(row.position, row.current), row.stars)
        << "position " << row.position << " with " << row.current << " stars";
}

TEST_F(DerbyStarsTest, StatusKeyRunsTheTierAndRaceNamesTogetherSpacesKept) {
  const progress::ComposedKey key = StatusKey(tiers[0], tiers[0].races[1]);
  // "Tier D", "R2" and "pos" are joined with nothing between them.
  EXPECT_EQ(key.name, "Tier DR2pos");
  EXPECT_EQ(key.defaultValue, progress::kNeverFinished);
}

TEST_F(DerbyStarsTest, AFinishIsSavedOnlyWhenItBettersTheBestPlace) {
  const Race& race = tiers[0].races[0];
  const auto key = StatusKey(tiers[0], race);
  // A first finish is saved even in fourth place, which earns no stars.
  EXPECT_TRUE(RecordFinish(prefs, tiers[0], race, 4));
  EXPECT_EQ(prefs.GetInt(key.name), 4);
  EXPECT_FALSE(RecordFinish(prefs, tiers[0], race, 6));
  EXPECT_FALSE(RecordFinish(prefs, tiers[0], race, 4));
  EXPECT_TRUE(RecordFinish(prefs, tiers[0], race, 1));
  EXPECT_FALSE(RecordFinish(prefs, tiers[0], race, 1));
  // Zero is a smaller number than the saved 1 but no real place, so it must not replace the win.
  EXPECT_FALSE(RecordFinish(prefs, tiers[0], race, 0));
  EXPECT_EQ(prefs.GetInt(key.name), 1);
}

TEST_F(DerbyStarsTest, NoRaceEverFinishedStillWritesZeroTotalStars) {
  // Shows that the key found after Refresh was written by it.
  ASSERT_FALSE(prefs.HasKey(progress::kTotalStars.name));
  EXPECT_EQ(Refresh(), 0);
  EXPECT_TRUE(prefs.HasKey(progress::kTotalStars.name));
  EXPECT_EQ(progress::Read(prefs, progress::kTotalStars), 0);
  for (const auto& tier : tiers)
    for (const auto& race : tier.races) {
      EXPECT_EQ(race.racePosition, progress::kNeverFinished);
      EXPECT_EQ(race.starsGained, 0);
    }
  EXPECT_TRUE(tiers[0].unlocked);
  EXPECT_TRUE(tiers[0].races[0].unlocked);
  EXPECT_FALSE(tiers[0].races[1].unlocked);
  EXPECT_FALSE(tiers[1].unlocked);
}

TEST_F(DerbyStarsTest, AWinAfterASecondAddsOneStarAndALaterFifthChangesNothing) {
  Finish(0, 0, 2);
  Refresh();
  EXPECT_EQ(tiers[0].races[0].starsGained, 2);
  EXPECT_EQ(progress::Read(prefs, progress::kTotalStars), 2);

  tiers = Ladder();
  Finish(0, 0, 1);
  Refresh();
  EXPECT_EQ(tiers[0].races[0].racePosition, 1);
  EXPECT_EQ(tiers[0].races[0].starsGained, 3);
  EXPECT_EQ(progress::Read(prefs, progress::kTotalStars), 3);

  tiers = Ladder();
  Finish(0, 0, 5);
  Refresh();
  EXPECT_EQ(tiers[0].races[0].racePosition, 1);
  EXPECT_EQ(tiers[0].races[0].starsGained, 3);
  EXPECT_EQ(progress::Read(prefs, progress::kTotalStars), 3);
}

TEST_F(DerbyStarsTest, TheRunningTotalIsStoredAndReportedAfterEveryRace) {
  Finish(0, 0, 1);
  Finish(1, 1, 3);
  EXPECT_EQ(Refresh(), 4);
  // One report of 0 comes before the first race, then one after each of the four: the win makes 3,
  // the next two races add nothing, and the third place in the last makes 4.
  EXPECT_EQ(totals, (std::vector<int32_t>{0, 3, 3, 3, 4}));
  EXPECT_EQ(progress::Read(prefs, progress::kTotalStars), 4);
}

TEST_F(DerbyStarsTest, LocksCountTheStarsOfTheirTierAndTheTiersBelowOnly) {
  // Six stars, all won in the upper tier, open it and its races but no race of the tier below.
  tiers[0].races[1].starsReqForUnlock = 5;
  Finish(1, 0, 1);
  Finish(1, 1, 1);
  EXPECT_EQ(Refresh(), 6);
  EXPECT_FALSE(tiers[0].races[1].unlocked);
  EXPECT_TRUE(tiers[1].unlocked);
  // Six stars meet a threshold of exactly 6, so reaching the number is enough.
  EXPECT_TRUE(tiers[1].races[1].unlocked);

  // A lower tier that asks for stars which only the upper tier holds stays locked.
  tiers = Ladder();
  tiers[0].starsReqForUnlock = 3;
  // The two wins are still in the prefs, so the new ladder needs no new finishes. The upper tier
  // opens although the one below it is locked.
  Refresh();
  EXPECT_FALSE(tiers[0].unlocked);
  EXPECT_TRUE(tiers[1].unlocked);
}

TEST_F(DerbyStarsTest, ARaceKeySpelledForAnotherTierNameIsNeverReadBack) {
  // These names differ from "Tier D" by a second space and by a small t. Keys match exactly, so
  // neither win counts.
  prefs.SetInt(progress::RaceStatusKey("Tier  D", "R1").name, 1);
  prefs.SetInt(progress::RaceStatusKey("tier D", "R1").name, 1);
  EXPECT_EQ(Refresh(), 0);
  EXPECT_EQ(tiers[0].races[0].starsGained, 0);
}

}  // namespace
}  // namespace furlong::derby
