/*
 * Checks the plain functions that turn path distances into a place, and a place into its texts and
 * reward, with no world or scene. Mind the two ways of counting: OpponentsAhead gives 0 to 7 and
 * PlaceText takes such a count, while the reward, suffix and banner functions take a place from 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/race/race_standings.h"

namespace furlong::race {
namespace {

// A tie goes against the player: at 4 among 1, 2, 3 and 4 one opponent counts as ahead. So with
// everyone still at 0 the count is 7, the last place.
TEST(OpponentsAheadTest, CountsTheOpponentsAtOrAheadOfThePlayer) {
  struct Case {
    const char* name;
    float player;
    std::vector<float> opponents;
    int ahead;
  };
  const Case cases[] = {
      {"ahead of all", 9, {1, 2, 3, 4, 5, 6, 7}, 0},
      {"behind all", 0.5f, {1, 2, 3, 4, 5, 6, 7}, 7},
      {"level with one counts it ahead", 4, {1, 2, 3, 4, 0, 0, 0}, 1},
      {"level with all", 3, {3, 3, 3, 3, 3, 3, 3}, 7},
      {"among them", 4.5f, {7, 1, 6, 2, 5, 3, 4}, 3},
      {"a smaller field counts the rest as 0", 2, {3, 1}, 1},
      {"at the start with nobody moved", 0, {0, 0, 0, 0, 0, 0, 0}, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(OpponentsAhead(c.player, c.opponents), c.ahead) << c.name;
}

TEST(PlaceTextTest, AlwaysEndsInOutOfEight) {
  EXPECT_EQ(PlaceText(0), "1/8");
  EXPECT_EQ(PlaceText(7), "8/8");
}

// Fractions are dropped: from a base of 100, second gets two thirds as 66 and third gets 33.
TEST(RewardForPlaceTest, PaysTheTableWithIntegerDivision) {
  struct Case {
    int32_t base;
    int place;
    int32_t reward;
  };
  const Case cases[] = {
      {300, 1, 300}, {300, 2, 200}, {300, 3, 100}, {300, 4, 60}, {300, 8, 60},
      {100, 1, 100}, {100, 2, 66},  {100, 3, 33},  {100, 5, 20}, {1000, 6, 200},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RewardForPlace(c.base, c.place), c.reward) << c.base << " place " << c.place;
}

TEST(PlaceWithSuffixTest, WritesTheFirstThreeTheirOwnWay) {
  EXPECT_EQ(PlaceWithSuffix(1), "1st");
  EXPECT_EQ(PlaceWithSuffix(2), "2nd");
  EXPECT_EQ(PlaceWithSuffix(3), "3rd");
  EXPECT_EQ(PlaceWithSuffix(4), "4th");
  EXPECT_EQ(PlaceWithSuffix(8), "8th");
}

TEST(FinishBannerTextTest, CheersThePlacesThatEarnStars) {
  EXPECT_EQ(FinishBannerText(1), "1st!");
  EXPECT_EQ(FinishBannerText(3), "3rd!");
  EXPECT_EQ(FinishBannerText(4), "4th");
  EXPECT_EQ(FinishBannerText(5), "5th");
}

}  // namespace
}  // namespace furlong::race
