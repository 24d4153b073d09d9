/*
 * Pins the numbers that horse generation rests on: skill points and price band per class, the
 * opponents' budget per race, and the class and level a foal gets from its skill sum. The lookups
 * return an empty result for input outside their tables, and callers must test for that before
 * using the value.
 */
#include "game/roster/generation_tables.h"

#include <gtest/gtest.h>

namespace furlong::roster {
namespace {

TEST(GenerationTables, SkillBudgetsOfEveryClassAndRaceIndex) {
  // Only race indices 0, 1 and 2 have budgets of their own: race 0 is five points below the market
  // budget, and races 1 and 2 are above it. The other indices tried, 3, 5 and -1, fall back to the
  // market budget.
  const struct {
    int32_t horseClass;
    int32_t market;
    int32_t race0, race1, race2, race3, race5, raceMinus1;
  } cases[] = {
      {kClassD, 20, 15, 23, 26, 20, 20, 20},
      {kClassC, 30, 25, 36, 42, 30, 30, 30},
      {kClassB, 40, 35, 50, 60, 40, 40, 40},
      {kClassA, 50, 45, 63, 76, 50, 50, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.horseClass);
    const auto points = PointsOfClass(c.horseClass);
    // An assertion rather than an expectation, because the lines below dereference the result.
    ASSERT_TRUE(points);
    EXPECT_EQ(points->base, c.market);
    EXPECT_EQ(OpponentBudget(*points, 0), c.race0);
    EXPECT_EQ(OpponentBudget(*points, 1), c.race1);
    EXPECT_EQ(OpponentBudget(*points, 2), c.race2);
    EXPECT_EQ(OpponentBudget(*points, 3), c.race3);
    EXPECT_EQ(OpponentBudget(*points, 5), c.race5);
    EXPECT_EQ(OpponentBudget(*points, -1), c.raceMinus1);
  }
}

TEST(GenerationTables, AClassOutsideDToAHasNoPointsAndNoPrice) {
  // -1 and 4 lie directly beside the valid classes 0 to 3, so they catch a bound that is off by
  // one.
  for (const int32_t horseClass : {-1, 4, 99}) {
    EXPECT_FALSE(PointsOfClass(horseClass)) << horseClass;
    EXPECT_FALSE(PriceBandOfClass(horseClass)) << horseClass;
  }
}

TEST(GenerationTables, PriceBandsOfEveryClass) {
  const struct {
    int32_t horseClass;
    int32_t lower, upper;
  } cases[] = {{kClassD, 5000, 10000},
               {kClassC, 12000, 18000},
               {kClassB, 20000, 25000},
               {kClassA, 28000, 35000}};
  for (const auto& c : cases) {
    const auto band = PriceBandOfClass(c.horseClass);
    ASSERT_TRUE(band) << c.horseClass;
    EXPECT_EQ(band->lower, c.lower);
    EXPECT_EQ(band->upper, c.upper);
  }
}

TEST(GenerationTables, FoalClassAndLevelFromTheSkillSum) {
  // Classes D to B span ten points each, so 39 is class C at level 9 and 40 starts class B at
  // level 0. Class A has no upper end: 250 minus its base of 50 gives level 200.
  const struct {
    int32_t sum;
    int32_t horseClass, level;
  } cases[] = {{20, kClassD, 0},  {29, kClassD, 9},   {30, kClassC, 0}, {37, kClassC, 7},
               {39, kClassC, 9},  {40, kClassB, 0},   {49, kClassB, 9}, {50, kClassA, 0},
               {63, kClassA, 13}, {250, kClassA, 200}};
  for (const auto& c : cases) {
    const auto result = FoalClassAndLevel(c.sum);
    ASSERT_TRUE(result) << c.sum;
    EXPECT_EQ(result->horseClass, c.horseClass) << c.sum;
    EXPECT_EQ(result->level, c.level) << c.sum;
  }
  // 19 is the highest sum without a class; the result is empty, not class D.
  for (const int32_t sum : {0, 5, 19}) EXPECT_FALSE(FoalClassAndLevel(sum)) << sum;
}

}  // namespace
}  // namespace furlong::roster
