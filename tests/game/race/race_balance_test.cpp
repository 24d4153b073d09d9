#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/race/race_content.h"
#include "game/race/race_ride.h"
#include "game/scene_names.h"
#include "scenes/gameplay_scene.h"
#include "tests/game/race/race_scene_fixture.h"
#include "tests/support/horse_record.h"
#include "tests/support/temp_folder.h"

namespace furlong::race {
namespace {

// Whole seeded races of the real scene at sixty frames a second, ridden by a pilot.
struct Ride {
  int32_t tier = 0;
  int32_t race = 0;
  // Every skill of the player's horse: 4 is a class D market horse's share of its 20 points.
  float skill = 4;
  PilotPlan plan;
  bool firstRace = false;
};

constexpr int kSeeds = 6;
constexpr double kCutOff = 200;

// Start is pressed this share of the way up the shipped meter's range.
PilotPlan Plan(float startShare, bool sprints, bool steers) {
  const StartupMeterTuning meter = LoadRaceContent(ContentFolder()).startupMeter;
  const float start =
      meter.minStartingSpeed + (meter.maxStartingSpeed - meter.minStartingSpeed) * startShare;
  return {.startSpeed = start, .sprints = sprints, .steers = steers};
}
PilotPlan Good() {
  return Plan(1, true, true);
}
PilotPlan Poor() {
  return Plan(0.2f, false, false);
}
// Presses late, from wherever the first race's meter stands, and never sprints or steers.
PilotPlan Newcomer() {
  PilotPlan plan = Plan(0.25f, false, false);
  plan.startsOnTheWayDown = true;
  return plan;
}

RideResult RideOnce(const Ride& ride, uint64_t seed) {
  testing_support::TempFolder folder;
  const float skill = ride.skill;
  testing_support::SaveOwnedHorses(
      folder.Path(), {testing_support::HorseRecord(
                         "Pilot's Pick", {.skills = {skill, skill, skill, skill, skill}})});
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path(), .seed = seed}};
  world.RegisterScene(furlong::scene::kGameplay, scenes::BuildGameplay);
  world.RegisterScene(furlong::scene::kDerby, [](engine::Scene&) {});
  world.prefs().SetInt("currenTier", ride.tier);
  world.prefs().SetInt("currentRace", ride.race);
  world.prefs().SetInt("FirstPlay", ride.firstRace ? 0 : 1);
  return RideRace(world, ride.plan, kCutOff);
}

struct Summary {
  int wins = 0;
  int podiums = 0;
  double meanPlace = 0;
  double shortest = 1e9;
  double longest = 0;
  float lowestStamina = 1e9f;
};

Summary RideSeeds(const Ride& ride) {
  const auto previous = engine::SetLogSink({});
  Summary summary;
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const RideResult outcome = RideOnce(ride, seed);
    summary.wins += outcome.place == 1 ? 1 : 0;
    summary.podiums += outcome.place >= 1 && outcome.place <= 3 ? 1 : 0;
    summary.meanPlace += static_cast<double>(outcome.place) / kSeeds;
    summary.shortest = std::min(summary.shortest, outcome.seconds);
    summary.longest = std::max(summary.longest, outcome.seconds);
    summary.lowestStamina = std::min(summary.lowestStamina, outcome.lowestStamina);
  }
  engine::SetLogSink(previous);
  return summary;
}

// The fastest opponent starts close to the meter's peak, so even a good ride loses some.
TEST(RaceBalanceTest, AWellRiddenClassDHorseWinsTierZeroAndAPoorlyRiddenOneDoesNot) {
  const Summary good = RideSeeds({.plan = Good()});
  const Summary poor = RideSeeds({.plan = Poor()});
  EXPECT_GE(good.wins, kSeeds / 2);
  EXPECT_LE(good.meanPlace, 2);
  EXPECT_EQ(poor.wins, 0);
  EXPECT_EQ(poor.podiums, 0);
  EXPECT_GE(poor.meanPlace, 6);
}

// Everyone who waits starts from the frozen meter: the first race is a newcomer's to place in
// and a good rider's to win. Pressing before the freeze loses.
TEST(RaceBalanceTest, TheFirstRaceFromItsFrozenMeterIsANewcomersToPlaceInAndAGoodRidersToWin) {
  const Summary good = RideSeeds({.plan = Good(), .firstRace = true});
  const Summary newcomer = RideSeeds({.plan = Newcomer(), .firstRace = true});
  const Summary early = RideSeeds({.plan = Poor(), .firstRace = true});
  EXPECT_GE(good.wins, kSeeds - 1);
  EXPECT_GE(newcomer.podiums, kSeeds * 2 / 3);
  EXPECT_LT(newcomer.wins, good.wins);
  EXPECT_EQ(early.wins, 0);
}

TEST(RaceBalanceTest, AFastStartIsWorthPlaces) {
  const Summary fast = RideSeeds({.plan = Good()});
  const Summary slow = RideSeeds({.plan = Plan(0, true, true)});
  EXPECT_LE(fast.meanPlace + 0.5, slow.meanPlace);
  EXPECT_GT(fast.wins, slow.wins);
}

TEST(RaceBalanceTest, SprintingIntoClearLanesWinsPlacesAndDrainsStamina) {
  const Summary sprinting = RideSeeds({.plan = Good()});
  const Summary cruising = RideSeeds({.plan = Plan(1, false, true)});
  EXPECT_LT(sprinting.meanPlace + 0.5, cruising.meanPlace);
  EXPECT_GT(sprinting.wins, cruising.wins);
  EXPECT_LT(sprinting.lowestStamina, 3);
}

TEST(RaceBalanceTest, WellRiddenRacesLastFortyToNinetySeconds) {
  for (const Ride& ride :
       {Ride{.plan = Good()}, Ride{.tier = 3, .race = 2, .skill = 15, .plan = Good()}}) {
    const Summary summary = RideSeeds(ride);
    EXPECT_GE(summary.shortest, 40) << "tier " << ride.tier;
    EXPECT_LE(summary.longest, 90) << "tier " << ride.tier;
  }
}

TEST(RaceBalanceTest, HigherTiersNeedBetterHorses) {
  const Summary classD = RideSeeds({.tier = 2, .race = 1, .plan = Good()});
  const Summary classB = RideSeeds({.tier = 2, .race = 1, .skill = 10, .plan = Good()});
  EXPECT_EQ(classD.wins, 0);
  EXPECT_GE(classD.meanPlace, 6);
  EXPECT_GE(classB.wins, kSeeds / 2);
}

}  // namespace
}  // namespace furlong::race
