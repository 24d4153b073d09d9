/*
 * Steps one or two racers through the physics without the race scene, and checks cart speed,
 * stamina, lane, cameras and animation flags. A racer keeps its speed in its own units; each
 * running step works it out from the held flags, adds the sprint force if that applies, and hands
 * a hundredth of the sum to the cart. Most tests take one step before StartRace, because the
 * starting stamina is set during start-up. Inputs such as SprintState and MoveLeft are held states
 * that last until they are switched off or, for a sprint, cancelled by a horse in front.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/roster/horse_data.h"
#include "tests/game/race/lone_racer_fixture.h"

namespace furlong::race {
namespace {

TEST_F(LoneRacerTest, HorseSkillsAreScaledIntoRacerUnitsAndSceneValuesStay) {
  Racer& racer = AddRacer("racer", 0, 0).racer;
  roster::HorseData horse;
  horse.maxSpeed = 5;
  horse.acceleration = 10;
  horse.maxStamina = 3;
  horse.sprintForce = 4;
  horse.jumpForce = 2;
  racer.SetHorseStats(horse);
  EXPECT_FLOAT_EQ(racer.maxSpeed, 45);
  EXPECT_FLOAT_EQ(racer.acceleration, 0.8f);
  EXPECT_FLOAT_EQ(racer.maxStamina, 23);
  EXPECT_FLOAT_EQ(racer.sprintForce, 12);
  EXPECT_FLOAT_EQ(racer.jumpForce, 2);
  // The horse given above sets neither of the last two values, so they must come through
  // SetHorseStats unchanged.
  EXPECT_FLOAT_EQ(racer.breakingForce, 10);
  EXPECT_FLOAT_EQ(racer.speedMultiplier, 100);
}

TEST_F(LoneRacerTest, StartUpGivesAQuarterOfTheSceneStaminaAndOpponentsNineTenthsOfTheirTopStart) {
  Racer& player = AddRacer("player", 0, 0).racer;
  Racer& opponent = AddRacer("opponent", 1, 0, true).racer;
  // Set before StartRace, which takes nine tenths of it: 30 gives 27. The player gets no such
  // start and stays at 0 unless SetStartingSpeed is called.
  opponent.maxStartingSpeed = 30;
  Steps(1);
  EXPECT_FLOAT_EQ(player.GetStamina(), 10);
  opponent.StartRace();
  EXPECT_FLOAT_EQ(opponent.GetSpeed(), 27);
  player.StartRace();
  EXPECT_FLOAT_EQ(player.GetSpeed(), 0);
}

TEST_F(LoneRacerTest, NothingMovesTheCartBeforeTheRaceStarts) {
  Built built = AddRacer("racer", 0, 0);
  // A speed the racer would not choose itself, so a single write to the cart before the start
  // would show.
  built.cart.speed = 0.25f;
  Steps(10);
  EXPECT_FLOAT_EQ(built.cart.speed, 0.25f);
  EXPECT_FALSE(built.horse.GetBool("running"));
  built.racer.StartRace();
  // No step lies between, so StartRace itself must set the flag on horse and jockey.
  EXPECT_TRUE(built.horse.GetBool("running"));
  EXPECT_TRUE(built.jockey.GetBool("running"));
}

// One stretch of a race: the held slow-down and back flags, and how many physics steps it lasts.
struct Stretch {
  bool slowDown;
  bool backBlocked;
  int steps;
};

// A start speed, an acceleration and the stretches ridden in order, with the racer's speed
// expected after the last one.
struct SpeedCase {
  const char* name;
  float startSpeed;
  float acceleration;
  std::vector<Stretch> stretches;
  float expectedSpeed;
};

class SpeedBranchTest : public LoneRacerTest, public ::testing::WithParamInterface<SpeedCase> {};

// Top speed 40, braking 10 a second, 50 steps a second.
TEST_P(SpeedBranchTest, EndsAtTheExpectedSpeed) {
  const SpeedCase& c = GetParam();
  Built built = AddRacer("racer", 0, 0);
  built.racer.acceleration = c.acceleration;
  built.racer.SetStartingSpeed(c.startSpeed);
  Steps(1);
  built.racer.StartRace();
  // A step is 0.02 seconds. From 20 with acceleration 1, 100 free steps add 2 and give 22; 5
  // braking steps then take off 10 * 0.1 = 1 and leave 21. A hundred braking steps would take off
  // 20, but the start speed of 20 is the floor.
  for (const Stretch& stretch : c.stretches) {
    built.racer.SlowDown(stretch.slowDown);
    built.racer.BackBlocked(stretch.backBlocked);
    Steps(stretch.steps);
  }
  // The speed is a sum of many small float steps, so it is compared within a margin.
  EXPECT_NEAR(built.racer.GetSpeed(), c.expectedSpeed, 1e-3f);
  EXPECT_NEAR(built.cart.speed, c.expectedSpeed / 100, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Racer, SpeedBranchTest,
    ::testing::Values(
        SpeedCase{"BelowTopSpeedGainsTheAcceleration", 20, 1, {{false, false, 100}}, 22},
        SpeedCase{"AtTopSpeedHolds", 40, 1, {{false, false, 100}}, 40},
        SpeedCase{"AStartAboveTopSpeedStays", 45, 1, {{false, false, 100}}, 45},
        SpeedCase{"MoreThanOneAboveTopSpeedIgnoresTheBrake", 42, 1, {{true, false, 100}}, 42},
        SpeedCase{
            "BrakingTakesOffTheBrakingForce", 20, 1, {{false, false, 100}, {true, false, 5}}, 21},
        SpeedCase{"BrakingNeverGoesBelowTheStartSpeed",
                  20,
                  1,
                  {{false, false, 100}, {true, false, 100}},
                  20},
        SpeedCase{"BrakingWithTheBackBlockedKeepsTheSpeed",
                  20,
                  1,
                  {{false, false, 100}, {true, true, 100}},
                  22},
        SpeedCase{"NoAccelerationRunsAtTheStartSpeed", 20, 0, {{false, false, 500}}, 20}),
    [](const auto& info) { return info.param.name; });

TEST_F(LoneRacerTest, SprintingAboveTwoStaminaAddsTheSprintForceAndShowsTheTrail) {
  Built built = AddRacer("racer", 0, 0);
  Steps(1);
  built.racer.SetStartingSpeed(20);
  built.racer.StartRace();
  built.racer.SprintState(true);
  Steps(1);
  // The sprint force of 10 is added on top of the cruising speed, which itself gained 0.02 in this
  // step: 30.02 / 100.
  EXPECT_NEAR(built.cart.speed, (10 + 20.02f) / 100, 1e-6f);
  EXPECT_NEAR(built.racer.GetStamina(), 10 - 5 * 0.02f, 1e-5f);
  EXPECT_TRUE(Active(built.racer.speedTrail));
  EXPECT_TRUE(built.horse.GetBool("sprinting"));
  EXPECT_TRUE(built.jockey.GetBool("sprinting"));

  built.racer.SprintState(false);
  Steps(1);
  // Cruising speed kept growing under the sprint, so after two steps it is 20.04, and only the
  // force of 10 is gone.
  EXPECT_NEAR(built.cart.speed, 20.04f / 100, 1e-6f);
  EXPECT_FALSE(Active(built.racer.speedTrail));
  EXPECT_FALSE(built.horse.GetBool("sprinting"));
}

// At 2 stamina or less the sprint adds nothing and the cart keeps the speed it had, while
// stamina drains to 0; then the cruise takes over for a step and stamina recovers.
TEST_F(LoneRacerTest, SprintingOnTwoStaminaOrLessKeepsTheCartSpeedUntilStaminaRunsOut) {
  Built built = AddRacer("racer", 0, 0);
  // Must come before the first step, when start-up gives a quarter of it: 8 makes exactly 2, the
  // highest stamina at which a sprint adds nothing. With recovery off, the cruising step below
  // does not lift it above 2.
  built.racer.maxStamina = 8;
  built.racer.staminaRecoveryRate = 0;
  Steps(1);
  ASSERT_FLOAT_EQ(built.racer.GetStamina(), 2);
  built.racer.SetStartingSpeed(20);
  built.racer.StartRace();
  Steps(1);
  const float cruising = built.cart.speed;
  const float staminaBefore = built.racer.GetStamina();
  built.racer.SprintState(true);
  Steps(1);
  EXPECT_FLOAT_EQ(built.cart.speed, cruising);
  EXPECT_NEAR(built.racer.GetStamina(), staminaBefore - 0.1f, 1e-5f);
  EXPECT_FALSE(built.horse.GetBool("sprinting"));
  while (built.racer.GetStamina() > 0) Steps(1);
  EXPECT_FLOAT_EQ(built.cart.speed, cruising);
  // One step at this rate gives 0.02 from an empty store, so the check below also shows that the
  // drain stopped at 0 and did not go under.
  built.racer.staminaRecoveryRate = 1;
  Steps(1);
  EXPECT_GT(built.cart.speed, cruising);
  EXPECT_NEAR(built.racer.GetStamina(), 0.02f, 1e-6f);
  // Running out of stamina does not end the sprint state; the button still counts as held.
  EXPECT_TRUE(built.racer.isSprinting());
}

TEST_F(LoneRacerTest, RunningUpBehindAnotherHorseTakesItsSpeedAndCancelsTheSprint) {
  Built behind = AddRacer("behind", 0, 10);
  Built ahead = AddRacer("ahead", 0, 10.06f, true);
  // Nine tenths of this is the starting speed: 66.7 * 0.9 = 60.03, the figure expected of the
  // horse behind.
  ahead.racer.maxStartingSpeed = 66.7f;
  behind.racer.SetStartingSpeed(20);
  Steps(1);
  behind.racer.StartRace();
  ahead.racer.StartRace();
  // Keeps the horse in front at its starting speed, so the speed to be copied does not change from
  // step to step.
  ahead.racer.acceleration = 0;
  behind.racer.SprintState(true);
  Steps(2);
  // The one ahead runs at 60, above the top speed of 40 of the one behind.
  EXPECT_NEAR(behind.racer.GetSpeed(), 60.03f, 1e-3f);
  EXPECT_FALSE(behind.racer.isSprinting());
  EXPECT_TRUE(log.Contains("blocked"));
  EXPECT_TRUE(log.Contains("ahead hit front"));
  // The copied speed alone, 60.03 / 100. A sprint still in force would have added its 10.
  EXPECT_NEAR(behind.cart.speed, 0.6003f, 1e-5f);
}

TEST_F(LoneRacerTest, HoldingLeftAndRightTogetherEndsWhereItStartedOnTheLeftCamera) {
  Built built = AddRacer("racer", 0, 0);
  Steps(1);
  built.racer.StartRace();
  built.racer.MoveLeft(true);
  built.racer.MoveRight(true);
  Steps(10);
  // Both sideways moves are applied and cancel out, whereas camera and animation can show one side
  // only and left wins.
  EXPECT_NEAR(Lane(built.racer), 0, 1e-6f);
  EXPECT_TRUE(Active(built.racer.leftCam));
  EXPECT_FALSE(Active(built.racer.rightCam));
  EXPECT_FALSE(Active(built.racer.frontCam));
  EXPECT_TRUE(built.horse.GetBool("moveLeft"));
  EXPECT_FALSE(built.horse.GetBool("moveRight"));
}

TEST_F(LoneRacerTest, AHorseAlongsideStopsTheMoveButTheCameraAndAnimationStillTurn) {
  Built built = AddRacer("racer", 0, 5);
  // Level with the racer on the path and 0.03 to its right, near enough to block that side.
  AddRacer("alongside", 0.03f, 5, true);
  Steps(1);
  built.racer.StartRace();
  built.racer.MoveRight(true);
  Steps(10);
  EXPECT_FLOAT_EQ(Lane(built.racer), 0);
  EXPECT_TRUE(Active(built.racer.rightCam));
  EXPECT_FALSE(Active(built.racer.frontCam));
  EXPECT_TRUE(built.horse.GetBool("moveRight"));
  EXPECT_TRUE(built.jockey.GetBool("moveRight"));

  built.racer.MoveRight(false);
  built.racer.MoveLeft(true);
  Steps(10);
  // Left is negative: 10 steps of 0.02 seconds at 0.05 a second make 0.01. The horse on the right
  // does not hinder a move to the left.
  EXPECT_NEAR(Lane(built.racer), -10 * 0.02f * 0.05f, 1e-6f);
  EXPECT_TRUE(Active(built.racer.leftCam));
}

TEST_F(LoneRacerTest, LookingBackShowsTheBackCameraOnlyWhileHeld) {
  Built built = AddRacer("racer", 0, 0);
  Steps(1);
  built.racer.StartRace();
  // Looking back outranks the side cameras. The left move stays held underneath, so its camera
  // returns on the step after the release without a new press.
  built.racer.LookBack(true);
  built.racer.MoveLeft(true);
  Steps(1);
  EXPECT_TRUE(Active(built.racer.backCam));
  EXPECT_FALSE(Active(built.racer.leftCam));
  built.racer.LookBack(false);
  Steps(1);
  EXPECT_FALSE(Active(built.racer.backCam));
  EXPECT_TRUE(Active(built.racer.leftCam));
  built.racer.MoveLeft(false);
  Steps(1);
  EXPECT_TRUE(Active(built.racer.frontCam));
  // Takes effect at once, with no step in between.
  built.racer.DeactivateCamera();
  EXPECT_FALSE(Active(built.racer.frontCam));
}

}  // namespace
}  // namespace furlong::race
