/*
 * Drives the player with stick and button input along prepared lanes and measures the distance,
 * height and animator state that result. PlaceAt puts the player on a lane first, then input is
 * set and frames are run. Input keeps its value until it is changed, so a case that follows
 * another in the same test sets the stick anew. The Grounder is also checked by itself, on plain
 * numbers.
 */
#include <gtest/gtest.h>

#include "game/freeroam/grounder.h"
#include "tests/game/freeroam/freeroam_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::Grounder;

class CharacterControllerTest : public FreeRoamFixture {};

TEST_F(CharacterControllerTest, WalkModeHalvesTheStickAndWalksAtTheClipsSpeed) {
  PlaceAt({kFlatLane, 0, kLaneStart});
  In().SetAxis("Vertical", 1);
  Frames(1);
  EXPECT_FLOAT_EQ(Handler().m_Move.Length(), 0.5f);
  float mostForward = 0;
  const float startZ = Player().WorldPosition().z;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    // Keeps the highest value of the whole walk, so a short overshoot past 0.5 is caught even if
    // it settles again.
    mostForward = std::max(mostForward, Character().m_ForwardAmount);
  }
  EXPECT_LE(mostForward, 0.5f);
  EXPECT_NEAR(Anim().GetFloat("Run"), 3, 0.05f);
  // The 120 frames are two seconds, so 1.6 m a second gives 3.2 m, with 0.15 m left for starting
  // up.
  EXPECT_NEAR(Player().WorldPosition().z - startZ, 2 * 1.6f, 0.15f);
}

TEST_F(CharacterControllerTest, RunModeRunsAtTheRunClipsSpeed) {
  PlaceAt({kFlatLane, 0, kLaneStart});
  Run();
  In().SetAxis("Vertical", 1);
  // The run-up is left out of the measure: the second that follows is at full speed and should
  // cover 5.5 m.
  Seconds(0.5);
  const float startZ = Player().WorldPosition().z;
  Seconds(1);
  EXPECT_NEAR(Player().WorldPosition().z - startZ, 5.5f, 0.2f);
  EXPECT_GT(Anim().GetFloat("Run"), 75);
}

TEST_F(CharacterControllerTest, GrounderMeanCountsTheCharactersOwnHeight) {
  // The character's own height joins the mean: (2 + 1 + 1 + 1) / 4 = 1.25. In the next line two of
  // the three rays hit nothing and count as the own height 2, which gives 7 / 4 = 1.75.
  EXPECT_FLOAT_EQ(Grounder::TargetHeight(2, {1, 1, 1}, 3), 1.25f);
  EXPECT_FLOAT_EQ(Grounder::TargetHeight(2, {1}, 3), (2 + 1 + 2 + 2) / 4.0f);
  Grounder none;
  EXPECT_FALSE(none.Grounded(Player(), 0.6f, 0.1f, engine::kAllLayers, Character()));
}

TEST_F(CharacterControllerTest, ClimbsTheStepAndTheGentleSlopeButNotTheWallOrTheSteepSlope) {
  struct Lane {
    const char* name;
    float x;
    bool passes;
  };
  const Lane lanes[] = {{"step", kStepLane, true},
                        {"wall", kWallLane, false},
                        {"gentle", kGentleLane, true},
                        {"steep", kSteepLane, false},
                        {"steep mesh", kSteepMeshLane, false}};
  for (const Lane& lane : lanes) {
    PlaceAt({lane.x, 0, kLaneStart});
    Run();
    In().SetAxis("Vertical", 1);
    Seconds(5);
    In().SetAxis("Vertical", 0);
    const Vec3 at = Player().WorldPosition();
    // A lane is passed when the player gets more than a metre beyond its feature. For blocked
    // lanes the height is checked too, so climbing part of the way up also fails.
    EXPECT_EQ(at.z > kFeatureZ + 1, lane.passes) << lane.name << " z " << at.z;
    if (!lane.passes) {
      EXPECT_LT(at.y, 0.6f) << lane.name;
    }
  }
  PlaceAt({kStepLane, 0, kFeatureZ + 5});
  EXPECT_NEAR(Player().WorldPosition().y, 0.25f, 0.02f);
}

TEST_F(CharacterControllerTest, AnObstacleAheadTurnsTheCharacterInPlace) {
  PlaceAt({kWallLane, 0, kFeatureZ - 0.6f});
  // The stick points mostly sideways, so there is a turn to make. Forward movement must be zero at
  // the wall while the heading still changes, or the player could not turn away from it.
  In().SetAxis("Horizontal", 1);
  In().SetAxis("Vertical", 0.2f);
  Frames(1);
  EXPECT_FALSE(Anim().GetBool("CanMove"));
  EXPECT_EQ(Character().m_ForwardAmount, 0);
  const float headingBefore = engine::EulerDegrees(Player().WorldRotation()).y;
  Seconds(0.3);
  EXPECT_NE(engine::EulerDegrees(Player().WorldRotation()).y, headingBefore);
}

TEST_F(CharacterControllerTest, JumpApexMatchesPowerAndGravityAndLandsByKind) {
  PlaceAt({kFlatLane, 0, kLaneStart});
  In().Tap("Jump");
  Frames(1);
  EXPECT_EQ(Anim().currentState(), "Jump");
  float apex = 0;
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    apex = std::max(apex, Player().WorldPosition().y);
  }
  // Height is speed squared over twice the gravity: 144 / (2 * 19.62) is about 3.67 m, where the
  // last factor 2 doubles 9.81.
  const float expected = 12.0f * 12.0f / (2 * 9.81f * 2);
  EXPECT_NEAR(apex, expected, expected * 0.05f);
  EXPECT_TRUE(Anim().GetBool("OnGround"));
  // Three seconds after the tap the landing may be playing, fading in or already over, so all
  // three are accepted.
  EXPECT_TRUE(Anim().currentState() == "Land" || Anim().fadingState() == "Land" ||
              Anim().currentState() == "Locomotion");

  PlaceAt({kFlatLane, 0, kLaneStart});
  Run();
  In().SetAxis("Vertical", 1);
  Seconds(0.5);
  In().Tap("Jump");
  std::string landing;
  // Stops at the first landing state, because it may give way to another state before the 180
  // frames are over.
  for (int i = 0; i < 180 && landing.empty(); ++i) {
    Frames(1);
    const std::string& state = Anim().currentState();
    if (state == "Land" || state == "RunLand") landing = state;
  }
  EXPECT_EQ(landing, "RunLand");

  PlaceAt({kFlatLane, 0, kLaneStart});
  In().SetAxis("Vertical", 0);
  In().Tap("Jump");
  // Must be emptied, or the loop below would end at once on the "RunLand" of the case before.
  landing.clear();
  for (int i = 0; i < 180 && landing.empty(); ++i) {
    Frames(1);
    const std::string& state = Anim().currentState();
    if (state == "Land" || state == "RunLand") landing = state;
  }
  EXPECT_EQ(landing, "Land");
}

}  // namespace
}  // namespace freeroam_test
