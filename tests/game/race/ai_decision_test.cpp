/*
 * Checks how an opponent picks its moves, first as a function of the blocked sides alone and then
 * on a running track. The table test compares all sixteen sensor readings with the rows kept here.
 * The track tests place racers, script the random waits and sprint draws, start the race and step
 * physics until a decision must have fallen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/race/ai_decision.h"
#include "tests/game/race/lone_racer_fixture.h"

namespace furlong::race {
namespace {

// The decision table as written, "any" as no value; the first matching row wins.
struct Row {
  std::optional<bool> front, left, right, back;
  AiMoves moves;
};
// The rows cover 1 + 4 + 4 + 4 + 2 + 1 = 16 readings without overlap, so a changed row must still
// leave each reading with a match.
const Row kTable[] = {
    {true, true, true, true, {}},
    {false, false, {}, {}, {.moveLeft = true}},
    {false, true, {}, {}, {}},
    {true, false, {}, {}, {.moveLeft = true}},
    {true, true, false, {}, {.moveRight = true}},
    {true, true, true, false, {.slowDown = true}},
};

bool Matches(std::optional<bool> cell, bool value) {
  return !cell || *cell == value;
}

TEST(DecideMovesTest, EverySensorReadingGetsTheFirstMatchingRowOfTheTable) {
  for (int bits = 0; bits < 16; ++bits) {
    const BlockedSides sides{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
    const Row* row = nullptr;
    for (const Row& candidate : kTable)
      if (!row && Matches(candidate.front, sides.front) && Matches(candidate.left, sides.left) &&
          Matches(candidate.right, sides.right) && Matches(candidate.back, sides.back))
        row = &candidate;
    ASSERT_NE(row, nullptr) << "no row for " << bits;
    EXPECT_EQ(DecideMoves(sides), row->moves) << "front " << sides.front << " left " << sides.left
                                              << " right " << sides.right << " back " << sides.back;
  }
}

class AiDecisionTest : public LoneRacerTest {
 protected:
  Built Opponent(float position = 0) {
    Built built = AddRacer("opponent", 0, position, true);
    built.racer.maxStartingSpeed = 20;
    // This step runs before the caller scripts any draws and gives the sensor a first look.
    Steps(1);
    return built;
  }
};

TEST_F(AiDecisionTest, WithNothingWithinReachTheRacerDecidesToDriftLeft) {
  Built built = Opponent();
  // The decision may follow the start at once: a wait of 0 seconds.
  world.random().ScriptFloats({0, 8});
  built.racer.StartRace();
  Steps(2);
  const float after = Lane(built.racer);
  EXPECT_LT(after, 0);
  Steps(50);
  // Fifty steps of 0.02 s at a strafe speed of 0.05 move the lane by 0.05. The scripted wait of 8
  // s keeps another decision from falling in that time.
  EXPECT_NEAR(Lane(built.racer), after - 50 * 0.02f * 0.05f, 1e-5f);
  EXPECT_TRUE(built.horse.GetBool("moveLeft"));
}

TEST_F(AiDecisionTest, TheNextDecisionWaitsItsDrawnTimeInGameSeconds) {
  Built built = Opponent();
  world.random().ScriptFloats({1});
  built.racer.StartRace();
  Steps(49);
  EXPECT_FLOAT_EQ(Lane(built.racer), 0);
  // Step 49 ends at 0.98 s, short of the drawn 1 s; three more reach 1.04 s.
  Steps(3);
  EXPECT_LT(Lane(built.racer), 0);
}

TEST_F(AiDecisionTest, BoxedInAheadAndOnTheInsideTheRacerSwingsOut) {
  Built built = Opponent(10);
  AddRacer("ahead", 0, 10.06f, true);
  AddRacer("inside", -0.03f, 10, true);
  // The neighbours arrived after the step in Opponent, so the sensor needs another look before the
  // first decision.
  Steps(1);
  world.random().ScriptFloats({0, 8});
  built.racer.StartRace();
  Steps(3);
  EXPECT_GT(Lane(built.racer), 0);
  EXPECT_TRUE(built.horse.GetBool("moveRight"));
}

TEST_F(AiDecisionTest, InThePlayersFirstRaceNoOpponentSprints) {
  Built built = Opponent();
  world.random().ScriptFloats({0, 0, 0, 8});
  // A drawn 1 would mean a sprint. Of the seven scripted values the four floats are used up, so
  // the three left over are these.
  world.random().ScriptInts({1, 1, 1});
  built.racer.StartRace();
  Steps(5);
  EXPECT_FALSE(built.racer.isSprinting());
  // Three decisions drew their waits and no sprint.
  EXPECT_EQ(world.random().ScriptedLeft(), 3u);
}

TEST_F(AiDecisionTest, AfterTheFirstRaceEachDecisionSprintsAtEvenOdds) {
  world.prefs().SetInt("FirstPlay", 1);
  Built built = Opponent();
  world.random().ScriptFloats({0, 1});
  world.random().ScriptInts({1, 0});
  built.racer.StartRace();
  Steps(2);
  EXPECT_TRUE(built.racer.isSprinting());
  EXPECT_TRUE(built.horse.GetBool("sprinting"));
  const float stamina = built.racer.GetStamina();
  Steps(10);
  EXPECT_LT(built.racer.GetStamina(), stamina);
  // By then 62 steps, or 1.24 s, have passed since the start, so the 1 s wait is over and the
  // second decision has drawn the 0 that ends the sprint.
  Steps(50);
  EXPECT_FALSE(built.racer.isSprinting());
}

}  // namespace
}  // namespace furlong::race
