/*
 * Checks the horses made for sweep experiments and the rows the results are written in, both
 * against the game's real content folder. The horses are compared by class, level and total skill
 * points; the rows are compared as whole lines of text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/balance/lab_horses.h"
#include "app/balance/races_csv.h"
#include "game/content_path.h"
#include "game/derby/derby_content.h"

namespace balance {
namespace {

TEST(LabHorsesTest, EachSweepHorseGetsItsClassBudgetPlusItsTraining) {
  const HorseTables tables = LoadHorseTables(furlong::ContentFolder());
  struct Case {
    SweepHorse kind;
    std::string label;
    int32_t horseClass, level, budget;
  };
  // The budget is 20 points plus 10 per class step plus one per level: C+5 is 20 + 10 + 5 = 35,
  // and A+10 is 20 + 30 + 10 = 60. For B+14 the label keeps the 14 asked for, though only 10
  // levels count: 20 + 20 + 10 = 50.
  const Case cases[] = {
      {{.freeHorse = true}, "free", 0, 0, 20},
      {{.horseClass = 0, .upgrades = 0}, "D+0", 0, 0, 20},
      {{.horseClass = 1, .upgrades = 5}, "C+5", 1, 5, 35},
      {{.horseClass = 3, .upgrades = 10}, "A+10", 3, 10, 60},
      // Training stops at the level cap.
      {{.horseClass = 2, .upgrades = 14}, "B+14", 2, 10, 50},
  };
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      const auto horse = MakeHorse(c.kind, tables, seed);
      EXPECT_EQ(LabelOf(c.kind), c.label);
      EXPECT_EQ(horse.horseClass, c.horseClass) << c.label;
      EXPECT_EQ(horse.level, c.level) << c.label;
      EXPECT_GE(SkillPoints(horse), c.budget) << c.label;
      // The total may come out up to one point above the budget, for any of the three seeds.
      EXPECT_LE(SkillPoints(horse), c.budget + 1) << c.label;
      // Making the horse again from the same seed must give an equal one, or a run could not be
      // repeated.
      EXPECT_EQ(MakeHorse(c.kind, tables, seed), horse) << c.label << " seed " << seed;
    }
  }
  EXPECT_FALSE(MakeHorse({.freeHorse = true}, tables, 1).isMale);
}

TEST(RacesCsvTest, WritesTheHeaderAndOneRowPerRaceWithTheNamesBesideTheIndices) {
  const auto tiers = furlong::derby::LoadDerbyTiers(furlong::ContentFolder());
  RaceRecord sweep{.tier = 0, .race = 1, .horseLabel = "D+5", .style = RidingStyle::kCasual};
  sweep.horse.maxSpeed = 6;
  sweep.seed = 4;
  sweep.place = 2;
  sweep.seconds = 51.256;
  sweep.coins = 1000;
  // The career record starts as a copy, so the two rows differ only in the kind of experiment and
  // in the career columns.
  RaceRecord career = sweep;
  career.career = "casual-4";
  career.raceNumber = 3;
  career.cash = 2500;
  career.stars = 5;
  career.tiersOpen = 1;
  career.spent = -200;
  career.waitedOnCoins = true;
  std::ostringstream out;
  WriteRacesCsv(out, {sweep, career}, tiers);
  std::istringstream lines(out.str());
  std::string header, first, second;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  // Names come from the loaded tiers, so renaming a race in the content does not break the test.
  const std::string tier = tiers[0].tierName, race = tiers[0].races[1].race;
  EXPECT_EQ(header.substr(0, 40), "experiment,career,race_no,tier,tier_name");
  // The time 51.256 is written as 51.26, and a sweep leaves its last five columns empty where the
  // career row has 2500,5,1,-200,1.
  EXPECT_EQ(first,
            "sweep,,,0," + tier + ",1," + race + ",0,D+5,0,0,6,0,0,0,0,casual,4,2,51.26,1000,,,,,");
  EXPECT_EQ(second, "career,casual-4,3,0," + tier + ",1," + race +
                        ",0,D+5,0,0,6,0,0,0,0,casual,4,2,51.26,1000,2500,5,1,-200,1");
}

}  // namespace
}  // namespace balance
