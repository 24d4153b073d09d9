/*
 * Checks the generator of market, stud and race horses, first step by step and then as whole
 * records. Most tests queue the random draws in advance and compare the result with values worked
 * out by hand; where a sentinel is read at the end, the step must have used exactly the listed
 * draws. The `GenerationProgress` given to the generator carries the career state: it decides
 * whether a horse can be male, which classes can come up and how many points an opponent gets. The
 * last three tests fix the order of all the steps, so moving or adding a draw in the generator
 * breaks them.
 */
#include "game/roster/horse_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/roster/generation_tables.h"
#include "tests/game/roster/scripted_draws.h"
#include "tests/support/horse_record.h"

namespace furlong::roster {
namespace {

using namespace testing_draws;
using Skills = std::array<float, 5>;
using testing_support::HorseRecord;

// Copies the skills in the order of `kSkills`, which is the order the expected arrays are written
// in. The array has room for five, so a longer `kSkills` would need a larger `Skills`.
Skills SkillsOf(const HorseData& horse) {
  Skills skills{};
  for (size_t i = 0; i < kSkills.size(); ++i) skills[i] = horse.*kSkills[i];
  return skills;
}

float Total(const HorseData& horse) {
  float total = 0;
  for (const float skill : SkillsOf(horse)) total += skill;
  return total;
}

class HorseGeneratorTest : public ::testing::Test {
 protected:
  // Each test passes only the progress fields it depends on. The generator draws from the
  // fixture's `random`, so the draws left over can be checked there.
  HorseGenerator Generator(GenerationProgress progress = {}) {
    return HorseGenerator(random, names, colours, progress);
  }

  engine::Random random;
  HorseNames names{{"Ada", "Bea", "Cleo"}, {"Cole", "Dunn"}};
  // Four textures, so valid texture numbers are 0 to 3; higher scripted draws are clamped to 3.
  HorseColours colours{{"T0", "T1", "T2", "T3"}};
};

// Class D market horses have a budget of 20.
TEST_F(HorseGeneratorTest, SkillSpreadEndsWithTheBudgetOrOnePointOver) {
  // A pass flips one coin per skill, and heads moves a point from the budget to that skill. When
  // the budget reaches 0 in mid pass, the remaining coins are still flipped until one more heads
  // takes it to -1. In the second case 19 heads give 4, 4, 4, 4, 3; after a tails, the next pass
  // adds the 20th point to the first skill and a 21st to the second, then stops. In the first case
  // the budget runs out on a pass's last coin, so no extra point is possible.
  const struct {
    const char* what;
    std::vector<int> coins;
    Skills skills;
  } cases[] = {
      {"all heads: the 20th point falls on the last coin of a pass",
       Coins(20, kHeads),
       {4, 4, 4, 4, 4}},
      {"the budget reaches 0 on a pass's first coin and a later heads takes it to -1",
       Join({Coins(19, kHeads), {kTails, kHeads, kHeads}}),
       {5, 5, 4, 4, 3}},
      {"the budget reaches 0 on a pass's first coin and the pass ends in tails",
       Join({Coins(19, kHeads), {kTails, kHeads}, Coins(4, kTails)}),
       {5, 4, 4, 4, 3}},
      {"the budget reaches 0 mid pass and only the jump coin after it is heads",
       Join({Coins(19, kHeads), {kTails, kTails, kHeads, kTails, kTails, kHeads}}),
       {4, 5, 4, 4, 4}},
      {"a pass of tails gives nothing and the spread goes on",
       Join({Coins(5, kTails), Coins(20, kHeads)}),
       {4, 4, 4, 4, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptExactly(random, c.coins);
    HorseData horse = HorseRecord("Horse", {.horseClass = kClassD});

    Generator().SetHorseSkill(horse, false);

    EXPECT_EQ(SkillsOf(horse), c.skills);
    // Only the sentinel may be left, which shows that the spread stopped at the right coin. The
    // draw below removes it before the next case is scripted.
    EXPECT_EQ(random.ScriptedLeft(), 1u);
    random.Range(0, 100);
  }
}

// The full budget of 20 is handed out whatever the horse already has: four points are added to
// each skill, so 3 becomes 7 and 7 becomes 11.
TEST_F(HorseGeneratorTest, SkillSpreadAddsToTheSkillsARecordAlreadyHas) {
  HorseData horse = HorseRecord("Horse", {.horseClass = kClassD});
  horse.maxSpeed = 3;
  horse.jumpForce = 7;
  ScriptExactly(random, Coins(20, kHeads));

  Generator().SetHorseSkill(horse, false);

  EXPECT_EQ(SkillsOf(horse), (Skills{7, 4, 4, 4, 11}));
}

TEST_F(HorseGeneratorTest, OpponentsSpreadTheBudgetOfTheirClassForTheCurrentRace) {
  // Class D in race 5 has no budget of its own and gets the market's 20. The others use their
  // race's budget, such as 42 for class C in race 2.
  const struct {
    int32_t horseClass;
    int32_t currentRace;
    int32_t budget;
  } cases[] = {
      {kClassC, 2, 42}, {kClassA, 2, 76}, {kClassD, 5, 20}, {kClassD, 0, 15}, {kClassB, 1, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.horseClass << " race " << c.currentRace);
    engine::LogCapture log;
    HorseData horse = HorseRecord("Horse", {.horseClass = c.horseClass});

    Generator({.currentRace = c.currentRace}).SetHorseSkill(horse, true);

    EXPECT_TRUE(log.Contains("current race : " + std::to_string(c.currentRace)));
    EXPECT_TRUE(log.Contains("horse points" + std::to_string(c.budget)));
    // The coins are not scripted here, so the exact total is open; the spread guarantees only the
    // budget or one point more.
    EXPECT_GE(Total(horse), c.budget);
    EXPECT_LE(Total(horse), c.budget + 1);
  }
}

TEST_F(HorseGeneratorTest, MarketSpreadIgnoresTheRaceAndLogsNothing) {
  engine::LogCapture log;
  HorseData horse = HorseRecord("Horse", {.horseClass = kClassB});

  // Race 2 would give a class B opponent 60 points. With the second argument false the market
  // budget of 40 applies, and nothing is written to the log.
  Generator({.currentRace = 2}).SetHorseSkill(horse, false);

  EXPECT_TRUE(log.Lines().empty());
  EXPECT_GE(Total(horse), 40);
  EXPECT_LE(Total(horse), 41);
}

TEST_F(HorseGeneratorTest, AClassOutsideDToAGetsNoPointsNoPriceAndNoDraws) {
  for (const int32_t horseClass : {4, -1}) {
    // An empty list queues the sentinel alone, so a single draw by one of the calls below would be
    // noticed at the end of the loop.
    ScriptExactly(random, {});
    HorseData horse = HorseRecord("Horse", {.horseClass = horseClass});
    HorseGenerator generator = Generator({.currentRace = 1});

    generator.SetHorseSkill(horse, true);
    generator.SetHorseSkill(horse, false);
    generator.SetHorsePriceStuds(horse);
    generator.SetHorsePriceFoal(horse);

    EXPECT_EQ(Total(horse), 0) << horseClass;
    EXPECT_EQ(horse.price, 0) << horseClass;
    EXPECT_EQ(generator.GeneratePrice(horse), 0) << horseClass;
    EXPECT_EQ(random.Range(0, 100), kSentinel) << horseClass;
  }
}

// A scripted draw outside the asked range is clamped into it, so a draw scripted below the
// lower bound and one at the upper bound land on the band's two ends.
TEST_F(HorseGeneratorTest, PricesStudFeesAndFoalPricesAtTheBandBounds) {
  const struct {
    int32_t horseClass;
    int32_t lower, upper;
    int32_t lowestFee, highestFee;
    int32_t lowestFoal, highestFoal;
  } cases[] = {
      {kClassD, 5000, 10000, 833, 1666, 1666, 3333},
      {kClassC, 12000, 18000, 2000, 2999, 4000, 5999},
      {kClassB, 20000, 25000, 3333, 4166, 6666, 8333},
      {kClassA, 28000, 35000, 4666, 5833, 9333, 11666},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.horseClass);
    HorseData horse = HorseRecord("Horse", {.horseClass = c.horseClass});
    HorseGenerator generator = Generator();
    // Six draws for the six calls below, alternating between the two ends of the band. The upper
    // bound is exclusive, so for class D they become 5000 and 9999. A stud fee is a sixth of that,
    // rounded down, 833 and 1666; a foal price is a third, 1666 and 3333.
    Script(random, {c.lower - 1, c.upper, c.lower - 1, c.upper, c.lower - 1, c.upper});

    EXPECT_EQ(generator.GeneratePrice(horse), c.lower);
    EXPECT_EQ(generator.GeneratePrice(horse), c.upper - 1);
    generator.SetHorsePriceStuds(horse);
    EXPECT_EQ(horse.price, c.lowestFee);
    generator.SetHorsePriceStuds(horse);
    EXPECT_EQ(horse.price, c.highestFee);
    generator.SetHorsePriceFoal(horse);
    EXPECT_EQ(horse.price, c.lowestFoal);
    generator.SetHorsePriceFoal(horse);
    EXPECT_EQ(horse.price, c.highestFoal);
  }
}

TEST_F(HorseGeneratorTest, EveryHorseIsAMareUntilTheFirstHorseWasTaken) {
  // Only a `firstHorse` of exactly 1 lets the coin decide, heads meaning male. With 0 or 2 the
  // horse is a mare even on heads.
  const struct {
    int32_t firstHorse;
    int coin;
    bool isMale;
  } cases[] = {{0, kHeads, false},
               {0, kTails, false},
               {1, kHeads, true},
               {1, kTails, false},
               {2, kHeads, false}};
  for (const auto& c : cases) {
    ScriptExactly(random, {c.coin});
    HorseData horse;
    // Preset to male so that a mare in the result proves that the step wrote the field.
    horse.isMale = true;

    Generator({.firstHorse = c.firstHorse}).SetHorseGender(horse);

    EXPECT_EQ(horse.isMale, c.isMale) << c.firstHorse << " " << c.coin;
    // The coin is drawn even when it cannot change the gender, so the later draws of a horse keep
    // their places in the sequence.
    EXPECT_EQ(random.Range(0, 100), kSentinel);
  }
}

TEST_F(HorseGeneratorTest, StudClassIsADrawUpToTheLastStartedTier) {
  // The draw runs from 0 up to and including the tier, and its value is the class. With tier 2 a
  // scripted 3 is clamped to 2, class B; with tier 0 only class D is possible.
  const struct {
    int32_t currenTier;
    int draw;
    int32_t horseClass;
  } cases[] = {{0, 3, kClassD}, {2, 1, kClassC}, {2, 3, kClassB}, {3, 3, kClassA}, {3, 0, kClassD}};
  for (const auto& c : cases) {
    random.ScriptInts({c.draw});
    HorseData horse;
    Generator({.currenTier = c.currenTier}).SetHorseClassForStudBreeding(horse);
    EXPECT_EQ(horse.horseClass, c.horseClass) << c.currenTier << " " << c.draw;
  }
}

TEST_F(HorseGeneratorTest, ClassStepsForTheMarketAndTheRace) {
  // Starts as class A, so both steps have to overwrite it: the market step sets class D, and the
  // race step takes the tier, here 2, as the class.
  HorseData horse = HorseRecord("Horse", {.horseClass = kClassA});
  HorseGenerator generator = Generator({.currenTier = 2});

  generator.SetHorseClass(horse);
  EXPECT_EQ(horse.horseClass, kClassD);
  generator.SetHorseClassForRace(horse);
  EXPECT_EQ(horse.horseClass, kClassB);
}

TEST_F(HorseGeneratorTest, TextureDrawsSpanTheWholeTable) {
  // The first and last draws lie outside the table and are clamped to 0 and 3, which shows that
  // both ends can be reached and nothing beyond them.
  Script(random, {-1, 3, 4});
  HorseGenerator generator = Generator();
  EXPECT_EQ(generator.GetHorseTexture(), 0);
  EXPECT_EQ(generator.GetHorseTexture(), 3);
  EXPECT_EQ(generator.GetHorseTexture(), 3);
}

TEST_F(HorseGeneratorTest, SpotStepOnTailsDrawsBothTexturesAndLeavesSixFlagsFalse) {
  HorseData horse;
  // Two flags already set: the step must replace the list with six false ones, not extend it or
  // leave old flags standing.
  horse.spotsActive = {true, true};
  // Both spot textures are drawn on tails too, but the six coins for the spot groups are not.
  ScriptExactly(random, {kTails, 2, 1});

  Generator().SetHorseSpots(horse);

  EXPECT_EQ(horse.spotsActive, std::vector<bool>(6, false));
  EXPECT_EQ(horse.textureSpots1, 2);
  EXPECT_EQ(horse.textureSpots2, 1);
  EXPECT_EQ(random.Range(0, 100), kSentinel);
}

TEST_F(HorseGeneratorTest, SpotStepOnHeadsFlipsOneCoinPerSpotGroup) {
  HorseData horse;
  // The first heads turns the spots on, then come the two textures, and only after them one coin
  // per group. Drawing the group coins before the textures would shift all these values.
  ScriptExactly(random, {kHeads, 3, 0, kHeads, kTails, kTails, kHeads, kHeads, kTails});

  Generator().SetHorseSpots(horse);

  EXPECT_EQ(horse.spotsActive, (std::vector<bool>{true, false, false, true, true, false}));
  EXPECT_EQ(horse.textureSpots1, 3);
  EXPECT_EQ(horse.textureSpots2, 0);
  EXPECT_EQ(random.Range(0, 100), kSentinel);
}

TEST_F(HorseGeneratorTest, MarketHorseDrawsInOrder) {
  // Name, gender, skills, price, coat, spots. Indices 2 and 1 give "Cleo Dunn", and 7321 lies
  // inside the class D band, so it becomes the price undivided.
  ScriptExactly(random, Join({{2, 1, kHeads},
                              Coins(20, kHeads),
                              {7321, 1, 3},
                              {kHeads, 0, 2, kTails, kHeads, kTails, kTails, kTails, kHeads}}));
  HorseData expected;
  expected.horseName = "Cleo Dunn";
  expected.isMale = true;
  expected.isAdult = true;
  expected.maxSpeed = expected.acceleration = expected.maxStamina = expected.sprintForce =
      expected.jumpForce = 4;
  expected.price = 7321;
  expected.texture1 = 1;
  expected.texture2 = 3;
  expected.textureSpots1 = 0;
  expected.textureSpots2 = 2;
  expected.spotsActive = {false, true, false, false, false, true};

  EXPECT_EQ(Generator({.firstHorse = 1}).StoreHorse(), expected);
  EXPECT_EQ(random.Range(0, 100), kSentinel);
}

TEST_F(HorseGeneratorTest, StudHorseIsAStallionWithoutAGenderDrawAndCostsASixth) {
  // The class draw of 2 follows the name directly, with no gender coin between them; `firstHorse`
  // is 0, yet the horse is male. Class B has 40 points, so 40 heads make eight full passes, and
  // 24999 divided by 6 and rounded down gives 4166.
  ScriptExactly(random, Join({{0, 0}, {2}, Coins(40, kHeads), {24999, 2, 2}, {kTails, 1, 1}}));
  HorseData expected;
  expected.horseName = "Ada Cole";
  expected.isMale = true;
  expected.isAdult = true;
  expected.horseClass = kClassB;
  expected.maxSpeed = expected.acceleration = expected.maxStamina = expected.sprintForce =
      expected.jumpForce = 8;
  expected.price = 4166;
  expected.texture1 = expected.texture2 = 2;
  expected.textureSpots1 = expected.textureSpots2 = 1;
  expected.spotsActive = std::vector<bool>(6, false);

  EXPECT_EQ(Generator({.firstHorse = 0, .currenTier = 3}).StudHorse(), expected);
  EXPECT_EQ(random.Range(0, 100), kSentinel);
}

TEST_F(HorseGeneratorTest, RaceHorseTakesTheTierAsItsClassAndHasNoPrice) {
  // Class A race 2: 76 points, spread over fifteen full passes and one more heads, and then
  // one point over.
  ScriptExactly(random, Join({{1, 1, kHeads}, Coins(77, kHeads), {3, 0}, {kTails, 2, 3}}));
  // The gender coin was heads, but `firstHorse` is 0, so `isMale` keeps its default of false. No
  // price is drawn between the skills and the textures, and `price` stays at its default. Texture
  // 2 was drawn as 0, which is also what the record starts with.
  HorseData expected;
  expected.horseName = "Bea Dunn";
  expected.isAdult = true;
  expected.horseClass = kClassA;
  expected.maxSpeed = expected.acceleration = 16;
  expected.maxStamina = expected.sprintForce = expected.jumpForce = 15;
  expected.texture1 = 3;
  expected.textureSpots1 = 2;
  expected.textureSpots2 = 3;
  expected.spotsActive = std::vector<bool>(6, false);

  EXPECT_EQ(Generator({.firstHorse = 0, .currenTier = 3, .currentRace = 2}).RaceHorse(), expected);
  EXPECT_EQ(random.Range(0, 100), kSentinel);
}

}  // namespace
}  // namespace furlong::roster
