#include "app/gait_clock.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/engine/world_fixture.h"

namespace {

using app::Gait;
using GaitClockTest = WorldTest;

constexpr double kStep = 1.0 / 60;

// A horse moving along +Z at that many world units a second for a second, seen every frame.
app::HorsePose Move(app::GaitClock& clock, const engine::GameObject& horse, double& time, float& z,
                    float unitsPerSecond, float metresPerUnit = 1) {
  app::HorsePose pose;
  for (int i = 0; i < 60; ++i) {
    time += kStep;
    z += unitsPerSecond * static_cast<float>(kStep);
    pose = clock.Advance(horse, {0, 0, z}, time, metresPerUnit);
  }
  return pose;
}

TEST_F(GaitClockTest, TheGaitFollowsHowFastTheHorseMoves) {
  app::GaitClock clock;
  const engine::GameObject& horse = world.CreateObject("horse");
  double time = 0;
  float z = 0;
  EXPECT_EQ(Move(clock, horse, time, z, 0).gait, Gait::Stand);
  EXPECT_EQ(Move(clock, horse, time, z, 1.5f).gait, Gait::Walk);
  EXPECT_EQ(Move(clock, horse, time, z, 16).gait, Gait::Gallop);
  EXPECT_EQ(Move(clock, horse, time, z, 0).gait, Gait::Stand);
}

TEST_F(GaitClockTest, TheStrideAdvancesWithGameTimeOnly) {
  app::GaitClock clock;
  const engine::GameObject& horse = world.CreateObject("horse");
  double time = 0;
  float z = 0;
  const float phase = Move(clock, horse, time, z, 16).phase;
  // A paused game: no time passes, so the legs hold still.
  EXPECT_EQ(clock.Advance(horse, {0, 0, z}, time, 1).phase, phase);
  EXPECT_NE(clock.Advance(horse, {0, 0, z + 0.3f}, time + kStep, 1).phase, phase);
}

TEST_F(GaitClockTest, AStandingHorseMovesInSteps) {
  app::GaitClock clock;
  const engine::GameObject& horse = world.CreateObject("horse");
  std::set<float> clocks;
  for (int i = 0; i < 60; ++i) clocks.insert(clock.Advance(horse, {}, i * kStep, 1).seconds);
  // A second of frames shows eight poses, not sixty.
  EXPECT_GE(clocks.size(), 8u);
  EXPECT_LE(clocks.size(), 9u);
}

TEST_F(GaitClockTest, AJumpAcrossTheSceneIsNoGallop) {
  app::GaitClock clock;
  const engine::GameObject& horse = world.CreateObject("horse");
  clock.Advance(horse, {0, 0, 0}, 0, 1);
  EXPECT_EQ(clock.Advance(horse, {0, 0, 20}, kStep, 1).gait, Gait::Stand);
  // Where a world unit is 50 metres, a small move is a gallop.
  double time = kStep;
  float z = 20;
  const engine::GameObject& racer = world.CreateObject("racer");
  EXPECT_EQ(Move(clock, racer, time, z, 16.0f / 50, 50).gait, Gait::Gallop);
}

}  // namespace
