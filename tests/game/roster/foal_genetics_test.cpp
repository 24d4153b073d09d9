/*
 * Checks how a foal is built from two parents: skills, class and level, coat textures, and last
 * the whole record. Each test queues the exact random draws it expects in the fixture's `random`,
 * runs one generator step and compares the foal with a record worked out by hand. `ScriptExactly`
 * leaves a sentinel behind the listed draws, so reading it afterwards proves that the step used
 * neither more nor fewer draws than listed. The order of the draws is therefore as much under test
 * as the values they lead to.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/roster/generation_tables.h"
#include "game/roster/horse_generator.h"
#include "tests/game/roster/scripted_draws.h"
#include "tests/support/horse_record.h"

namespace furlong::roster {
namespace {

using namespace testing_draws;
using Skills = std::array<float, 5>;

using testing_support::HorseRecord;

class FoalGeneticsTest : public ::testing::Test {
 protected:
  // Builds a new generator for each call, yet it draws from the fixture's `random`, which is why a
  // test can read the sentinel there afterwards. `firstHorse` is 1 so that the gender coin counts;
  // with 0 the foals would all be mares.
  HorseGenerator Generator() { return HorseGenerator(random, names, colours, {.firstHorse = 1}); }

  engine::Random random;
  HorseNames names{{"Ada", "Bea"}, {"Cole", "Dunn"}};
  HorseColours colours{{"T0", "T1", "T2", "T3", "T4", "T5"}};
};

TEST_F(FoalGeneticsTest, ParentsWithTheSameSkillsGiveThoseSkillsAndTheClassOfTheirSum) {
  // Level is the points above the base of the class: 37 is class C, base 30, level 7. A sum of 19
  // reaches no class, so the foal stays at class D, level 0, just like a sum of 20.
  const struct {
    Skills skills;
    int32_t horseClass, level;
  } cases[] = {
      {{4, 4, 4, 4, 3}, kClassD, 0},        // 19
      {{4, 4, 4, 4, 4}, kClassD, 0},        // 20
      {{6, 6, 6, 6, 5}, kClassD, 9},        // 29
      {{6, 6, 6, 6, 6}, kClassC, 0},        // 30
      {{8, 8, 7, 7, 7}, kClassC, 7},        // 37
      {{13, 13, 13, 12, 12}, kClassA, 13},  // 63
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skills[0] + c.skills[1] + c.skills[2] + c.skills[3] + c.skills[4]);
    // Heads and tails are mixed on purpose: with equal parents, the coins must make no difference
    // to the result.
    ScriptExactly(random, {kHeads, kTails, kHeads, kTails, kTails});
    const HorseData parent = HorseRecord("Parent", {.skills = c.skills});
    HorseData foal = HorseRecord("Foal", {.isAdult = false});

    Generator().SetFoalClassAndSkills(foal, parent, parent);

    EXPECT_EQ(foal, HorseRecord("Foal", {.horseClass = c.horseClass,
                                         .level = c.level,
                                         .isAdult = false,
                                         .skills = c.skills}));
    // This also takes the sentinel off the queue, so the next case starts with no draw left over.
    EXPECT_EQ(random.Range(0, 100), kSentinel);
  }
}

TEST_F(FoalGeneticsTest, EachSkillComesWholeFromTheFatherOnHeadsAndTheMotherOnTails) {
  const HorseData father = HorseRecord("Father", {.skills = {10, 11, 12, 13, 14}});
  const HorseData mother = HorseRecord("Mother", {.skills = {1, 2, 3, 4, 5}});
  // One coin per skill in the order of the checks below: 10 from the father, 2 and 3 from the
  // mother, 13 from the father, 5 from the mother.
  ScriptExactly(random, {kHeads, kTails, kTails, kHeads, kTails});
  HorseData foal;

  Generator().SetFoalClassAndSkills(foal, father, mother);

  EXPECT_EQ(foal.maxSpeed, 10);
  EXPECT_EQ(foal.acceleration, 2);
  EXPECT_EQ(foal.maxStamina, 3);
  EXPECT_EQ(foal.sprintForce, 13);
  EXPECT_EQ(foal.jumpForce, 5);
  // 33 points: class C at level 3.
  EXPECT_EQ(foal.horseClass, kClassC);
  EXPECT_EQ(foal.level, 3);
}

TEST_F(FoalGeneticsTest, CoinBPicksTheSlotOfTheFirstParentAndTheParentOfTexture2) {
  const HorseData father = HorseRecord("Father", {.texture1 = 1, .texture2 = 2});
  const HorseData mother = HorseRecord("Mother", {.texture1 = 3, .texture2 = 4});
  // Coin A picks the first parent, heads for the father. Coin B picks that parent's slot for
  // texture 1, and texture 2 then comes from the father on heads or the mother on tails, with coin
  // C choosing the slot. Tails, heads, tails gives the mother's texture 1, which is 3, and the
  // father's texture 2, which is 2.
  const struct {
    int coinA, coinB, coinC;
    int32_t texture1, texture2;
  } cases[] = {
      {kHeads, kHeads, kHeads, 1, 1}, {kHeads, kHeads, kTails, 1, 2},
      {kHeads, kTails, kHeads, 2, 3}, {kHeads, kTails, kTails, 2, 4},
      {kTails, kHeads, kHeads, 3, 1}, {kTails, kHeads, kTails, 3, 2},
      {kTails, kTails, kHeads, 4, 3}, {kTails, kTails, kTails, 4, 4},
  };
  int inheritDraw = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coinA << c.coinB << c.coinC);
    // Any draw but 0 of the eight inherits; 8 is clamped to the highest, 7.
    ScriptExactly(random, {inheritDraw, c.coinA, c.coinB, c.coinC});
    // Steps through 1 to 8 over the eight cases, so each inheriting draw is tried once.
    inheritDraw = inheritDraw == 8 ? 1 : inheritDraw + 1;
    HorseData foal;

    Generator().SetHorseColorFoal(foal, father, mother);

    EXPECT_EQ(foal.texture1, c.texture1);
    EXPECT_EQ(foal.texture2, c.texture2);
    EXPECT_EQ(random.Range(0, 100), kSentinel);
  }
}

TEST_F(FoalGeneticsTest, OneTimeInEightTheFoalDrawsTwoFreshTextures) {
  // The leading 0 selects fresh textures, and the next two draws are the table indices themselves.
  // Neither 5 nor 0 belongs to a parent, so an inherited texture could not pass by chance.
  ScriptExactly(random, {0, 5, 0});
  HorseData foal;

  Generator().SetHorseColorFoal(foal, HorseRecord("Father", {.texture1 = 1, .texture2 = 2}),
                                HorseRecord("Mother", {.texture1 = 3, .texture2 = 4}));

  EXPECT_EQ(foal.texture1, 5);
  EXPECT_EQ(foal.texture2, 0);
  EXPECT_EQ(random.Range(0, 100), kSentinel);
}

TEST_F(FoalGeneticsTest, FoalDrawsInOrderAndRemembersItsMother) {
  HorseData father =
      HorseRecord("Father", {.texture1 = 1, .texture2 = 2, .skills = {10, 10, 10, 10, 10}});
  father.spotsActive = std::vector<bool>(6, true);
  HorseData mother =
      HorseRecord("Mother", {.texture1 = 3, .texture2 = 4, .skills = {1, 1, 1, 1, 1}});
  mother.horseID = 17;
  // Row by row: name and gender, five skill coins, price, coat, spots. Indices 1 and 0 give "Bea
  // Cole"; 9999 is a full class D price, and a third of it, rounded down, is 3333. In the coat row
  // 3 means inherit, then the coins take texture 1 from the mother and texture 2 from the father.
  ScriptExactly(random, Join({{1, 0, kHeads},
                              {kHeads, kTails, kTails, kTails, kTails},
                              {9999},
                              {3, kTails, kHeads, kTails},
                              {kHeads, 5, 4, kHeads, kHeads, kTails, kTails, kTails, kTails}}));
  // 14 points: below the class floor, so class D at level 0 with a class D foal price.
  HorseData expected = HorseRecord("Bea Cole", {.isMale = true,
                                                .price = 3333,
                                                .texture1 = 3,
                                                .texture2 = 2,
                                                .isAdult = false,
                                                .skills = {10, 1, 1, 1, 1}});
  expected.textureSpots1 = 5;
  expected.textureSpots2 = 4;
  expected.spotsActive = {true, true, false, false, false, false};
  expected.parentFemaleID = 17;

  EXPECT_EQ(Generator().Foal(father, mother), expected);
  EXPECT_EQ(random.Range(0, 100), kSentinel);
}

}  // namespace
}  // namespace furlong::roster
