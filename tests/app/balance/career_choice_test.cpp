/*
 * Checks which race a simulated career enters next, and how many tiers count as open. Ladders
 * written as two short strings stand for the selection screen's state; ChooseRace gets such a
 * ladder with the races to pass over and answers with a tier and race index, both from 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/balance/career.h"
#include "game/derby/derby_tier.h"

namespace balance {
namespace {

using furlong::derby::DerbyTier;

// Two tiers of two races, as a refreshed selection screen leaves them: 'w' won, 'o' open and not
// won, 'l' locked.
std::vector<DerbyTier> Ladder(const char* first, const char* second) {
  std::vector<DerbyTier> tiers(2);
  for (size_t t = 0; t < 2; ++t) {
    const char* races = t == 0 ? first : second;
    // A tier counts as open when its first race is, so each string needs two letters and "lo"
    // would make a locked tier.
    tiers[t].unlocked = races[0] != 'l';
    tiers[t].races.resize(2);
    for (size_t r = 0; r < 2; ++r) {
      tiers[t].races[r].unlocked = races[r] != 'l';
      tiers[t].races[r].racePosition = races[r] == 'w' ? 1 : 2;
    }
  }
  return tiers;
}

TEST(CareerChoiceTest, RacesTheLowestOpenRaceNotYetWonElseTheHighestOpen) {
  struct Case {
    const char* first;
    const char* second;
    RaceChoice expected;
    int32_t tiersOpen;
  };
  const Case cases[] = {
      {"ol", "ll", {0, 0}, 1},                           // a new save
      {"wo", "ll", {0, 1}, 1}, {"ow", "ll", {0, 0}, 1},  // a race lost before stays first
      {"ww", "ol", {1, 0}, 2}, {"ww", "wl", {1, 0}, 2},  // every open race won: the highest
      {"ww", "ww", {1, 1}, 2},
  };
  // In "ww", "ol" race {1, 0} is still unwon, while in "ww", "wl" nothing unwon is open and the
  // same race comes back as the highest open one.
  for (const Case& c : cases) {
    const auto tiers = Ladder(c.first, c.second);
    const RaceChoice choice = ChooseRace(tiers, {});
    EXPECT_EQ(choice.tier, c.expected.tier) << c.first << ' ' << c.second;
    EXPECT_EQ(choice.race, c.expected.race) << c.first << ' ' << c.second;
    EXPECT_EQ(TiersOpen(tiers), c.tiersOpen) << c.first << ' ' << c.second;
  }
}

TEST(CareerChoiceTest, ARacePassedOverGivesWayToTheNextOpenOneUntilAllAreAndTheRoundStartsAgain) {
  const auto tiers = Ladder("wo", "oo");
  // Without the list the choice would be {0, 1}. Race {0, 0} is won, so it is not offered even
  // when the three unwon races have all been passed over.
  EXPECT_EQ(ChooseRace(tiers, {{0, 1}}), (RaceChoice{1, 0}));
  EXPECT_EQ(ChooseRace(tiers, {{0, 1}, {1, 0}}), (RaceChoice{1, 1}));
  EXPECT_EQ(ChooseRace(tiers, {{0, 1}, {1, 0}, {1, 1}}), (RaceChoice{0, 1}));
}

TEST(CareerChoiceTest, AnOpenRaceOfALockedTierIsNotOffered) {
  auto tiers = Ladder("ww", "oo");
  // Ladder cannot express this mix, so the tier is locked afterwards while its races stay marked
  // open.
  tiers[1].unlocked = false;
  const RaceChoice choice = ChooseRace(tiers, {});
  EXPECT_EQ(choice.tier, 0);
  EXPECT_EQ(choice.race, 1);
  EXPECT_EQ(TiersOpen(tiers), 1);
}

}  // namespace
}  // namespace balance
