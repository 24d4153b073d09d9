/*
 * Runs the simulated player's stable visits against a real save and checks what was bought,
 * trained, bred or sold. Each test prepares a world, gives the keeper the list of stall prices,
 * makes one visit and then reads the outcome from the horse manager and the saved preferences. The
 * coins are mostly set to the exact sum a decision needs, or one short of it, so a changed price
 * or order of spending shows up in the final balance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/balance/lab_world.h"
#include "app/balance/stable_keeper.h"
#include "engine/log.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/roster/horses_data_manager.h"
#include "tests/support/horse_record.h"
#include "tests/support/temp_folder.h"

namespace balance {
namespace {

namespace progress = furlong::progress;
using furlong::roster::HorseData;
using testing_support::HorseRecord;

// A save whose stable already holds the horses given, in one open stall each.
class StableKeeperTest : public ::testing::Test {
 protected:
  // Writes the horses before the world is made over the same folder, then fills in the preferences
  // that go with them. The first-horse flag is set because these saves are past the free horse a
  // new game begins with.
  void Stable(std::vector<HorseData> horses, int32_t cash, int32_t stalls) {
    // Counted before the vector is moved away below. Foals take no stall, so only adults count as
    // stalls in use.
    const auto adults = std::count_if(horses.begin(), horses.end(),
                                      [](const HorseData& horse) { return horse.isAdult; });
    testing_support::SaveOwnedHorses(folder.Path(), std::move(horses));
    world = MakeLabWorld(folder.Path(), 1);
    engine::Prefs& prefs = world->prefs();
    progress::SetFlag(prefs, progress::kFirstHorse);
    progress::Write(prefs, progress::kCash, cash);
    progress::Write(prefs, progress::kStableSlotsUnlocked, stalls);
    progress::Write(prefs, progress::kStableSlotsConsumed, static_cast<int32_t>(adults));
  }
  // Dereferences the current instance, so a test has to make its world first.
  furlong::roster::HorsesDataManager& Manager() {
    return *furlong::roster::HorsesDataManager::Instance();
  }
  int32_t Pref(const progress::PrefKey& key) { return progress::Read(world->prefs(), key); }

  // Members are destroyed in reverse order, so the world goes before the log capture and the
  // folder it was made over.
  testing_support::TempFolder folder;
  engine::LogCapture log;
  std::unique_ptr<engine::World> world;
};

TEST_F(StableKeeperTest, ANewSaveOpensItsFreeStallAndTakesTheMarketsFirstHorseForNothing) {
  world = MakeLabWorld(folder.Path(), 1);
  // Stall prices in the order they are opened: the first costs nothing, the second 2500. With no
  // coins in the save, this visit can succeed only if both the stall and the horse are free.
  StableKeeper keeper(*world, {0, 2500});
  keeper.FirstVisit();
  ASSERT_EQ(Manager().horsesInStable.size(), 1u);
  EXPECT_FALSE(Manager().horsesInStable.front()->isMale);
  EXPECT_EQ(Manager().horsesInStore.size(), 5u);
  EXPECT_EQ(Pref(progress::kFirstHorse), 1);
  EXPECT_EQ(Pref(progress::kStableSlotsUnlocked), 1);
  EXPECT_EQ(Pref(progress::kStableSlotsConsumed), 1);
  EXPECT_EQ(progress::Balance(world->prefs()), 0);
  EXPECT_EQ(keeper.RacerIndex(), 0);
}

// Speed 4 then 5 (500 + 600), then acceleration 6 on the tie (700): 1800 coins exactly.
TEST_F(StableKeeperTest, TrainsTheLowerOfAccelerationAndSpeedWhileTheCoinsLast) {
  Stable({HorseRecord("Mare", {.skills = {4, 6, 5, 5, 5}})}, 1800, 1);
  StableKeeper keeper(*world, {0, 2500});
  // Visit reports whether a foal is waiting for coins. Running out of money in training, as here,
  // still gives false.
  EXPECT_FALSE(keeper.Visit());
  const HorseData& mare = *Manager().horsesInStable.front();
  EXPECT_EQ(mare.maxSpeed, 6);
  EXPECT_EQ(mare.acceleration, 7);
  EXPECT_EQ(mare.maxStamina, 5);
  EXPECT_EQ(mare.level, 3);
  EXPECT_EQ(progress::Balance(world->prefs()), 0);
}

// Both at their level cap, the stallion stronger than any class D stud: bred for free.
TEST_F(StableKeeperTest, OnceNothingCanTrainBreedsTheBestMareWithTheStrongerFather) {
  // Level 10 is the cap, so neither horse can use the 900 coins for training. That the balance
  // stays at 900 shows that the stable's own stallion costs nothing.
  Stable({HorseRecord("Mare", {.level = 10, .skills = {6, 6, 6, 6, 6}}),
          HorseRecord("Stallion", {.isMale = true, .level = 10, .skills = {7, 7, 7, 7, 7}})},
         900, 2);
  StableKeeper keeper(*world, {0, 2500});
  EXPECT_FALSE(keeper.Visit());
  ASSERT_EQ(Manager().foals.size(), 1u);
  EXPECT_EQ(Manager().foals.front()->parentFemaleID, 1);
  ASSERT_EQ(Manager().foalingMothers.size(), 1u);
  EXPECT_EQ(Manager().foalingMothers.front()->horseName, "Mare");
  EXPECT_EQ(progress::Balance(world->prefs()), 900);
  // The stallion's 35 points beat the mare's 30.
  EXPECT_EQ(keeper.Racer().horseName, "Stallion");
}

// A class C mare at her cap and a class D stallion: their mean foal, 35 points of class C,
// reaches no more than her 40.
TEST_F(StableKeeperTest, APairWhoseFoalWouldNotBeatTheMareIsNotBred) {
  Stable({HorseRecord("Mare", {.horseClass = 1, .level = 10, .skills = {8, 8, 8, 8, 8}}),
          HorseRecord("Stallion", {.isMale = true, .level = 10, .skills = {6, 6, 6, 6, 6}})},
         900, 2);
  StableKeeper keeper(*world, {0, 2500});
  EXPECT_FALSE(keeper.Visit());
  EXPECT_TRUE(Manager().foals.empty());
  EXPECT_TRUE(Manager().foalingMothers.empty());
}

// The five skills are equal, so the points are five times `skill`. Parent 1 is the first horse
// handed to Stable, the mare in these tests. The price of 3000 is what raising the foal costs, and
// half of it is what selling it brings.
HorseData Foal(int32_t horseClass, int32_t level, float skill) {
  HorseData foal = HorseRecord("Foal", {.horseClass = horseClass,
                                        .level = level,
                                        .price = 3000,
                                        .isAdult = false,
                                        .skills = {skill, skill, skill, skill, skill}});
  foal.parentFemaleID = 1;
  return foal;
}

// The class C foal reaches 40 points trained, past the mare's capped 30.
TEST_F(StableKeeperTest, AFoalThatWouldBeatTheBestHorseMaturesInANewlyOpenedStall) {
  // The mare fills the only stall, so the keeper needs 2500 for the second one and 3000 for the
  // foal: exactly the 5500 in the save. Being at her cap, she takes no coins for training first.
  Stable({HorseRecord("Mare", {.level = 10, .isNursing = true, .skills = {6, 6, 6, 6, 6}}),
          Foal(1, 0, 6)},
         5500, 1);
  StableKeeper keeper(*world, {0, 2500});
  EXPECT_FALSE(keeper.Visit());
  EXPECT_TRUE(Manager().foals.empty());
  EXPECT_TRUE(Manager().foalingMothers.empty());
  EXPECT_EQ(Manager().horsesInStable.size(), 2u);
  EXPECT_EQ(Pref(progress::kStableSlotsUnlocked), 2);
  EXPECT_EQ(Pref(progress::kStableSlotsConsumed), 2);
  EXPECT_EQ(progress::Balance(world->prefs()), 0);
}

// 4000 coins pay the third stall or, with the 1250 the weakest horse sells for, the foal's 3000,
// not both: the weakest goes and the foal takes its stall.
TEST_F(StableKeeperTest, AFoalThatCannotPayForANewStallTooTakesTheStallOfTheWeakestHorse) {
  // Even with the sale, 4000 + 1250 = 5250 falls short of the 7000 that stall and foal cost
  // together. "Old", with 20 points against the mare's 30, is the one to go, and the number of
  // stalls in use stays at 2.
  Stable({HorseRecord("Mare", {.level = 10, .isNursing = true, .skills = {6, 6, 6, 6, 6}}),
          HorseRecord("Old", {.level = 10, .skills = {4, 4, 4, 4, 4}}), Foal(1, 0, 6)},
         4000, 2);
  StableKeeper keeper(*world, {0, 2500, 4000});
  EXPECT_FALSE(keeper.Visit());
  EXPECT_TRUE(Manager().foals.empty());
  EXPECT_EQ(Manager().horsesInStable.size(), 2u);
  EXPECT_TRUE(std::ranges::none_of(Manager().horsesInStable,
                                   [](const auto& horse) { return horse->horseName == "Old"; }));
  EXPECT_EQ(Pref(progress::kStableSlotsUnlocked), 2);
  EXPECT_EQ(Pref(progress::kStableSlotsConsumed), 2);
}

TEST_F(StableKeeperTest, AFoalWorthKeepingWaitsForItsPriceAndSaysSo) {
  // One of the two stalls is empty, so the single missing coin is all that holds the foal back.
  // Nothing is sold or spent in the meantime.
  Stable({HorseRecord("Mare", {.level = 10, .isNursing = true, .skills = {6, 6, 6, 6, 6}}),
          Foal(1, 0, 6)},
         2999, 2);
  StableKeeper keeper(*world, {0, 2500});
  EXPECT_TRUE(keeper.Visit());
  EXPECT_EQ(Manager().foals.size(), 1u);
  EXPECT_EQ(Manager().foalingMothers.size(), 1u);
  EXPECT_EQ(progress::Balance(world->prefs()), 2999);
}

// 25 points and one upgrade left: 26 against the mare's 30.
TEST_F(StableKeeperTest, AFoalThatWouldNotBeatTheBestHorseIsSoldForHalfItsPrice) {
  Stable({HorseRecord("Mare", {.level = 10, .isNursing = true, .skills = {6, 6, 6, 6, 6}}),
          Foal(0, 9, 5)},
         0, 1);
  StableKeeper keeper(*world, {0, 2500});
  EXPECT_FALSE(keeper.Visit());
  EXPECT_TRUE(Manager().foals.empty());
  EXPECT_EQ(Manager().horsesInStable.size(), 1u);
  // Selling the foal also ends the mother's nursing. The save starts with no coins, so the final
  // 1500 is the sale alone.
  EXPECT_FALSE(Manager().horsesInStable.front()->isNursing);
  EXPECT_EQ(Pref(progress::kStableSlotsConsumed), 1);
  EXPECT_EQ(progress::Balance(world->prefs()), 1500);
}

}  // namespace
}  // namespace balance
