/*
 * Checks swimming and diving in the meadow's pond. In deep water the Swiming ability makes the
 * character buoyant, which switches off gravity and foot placement and shows the ripples, and a
 * fast fall towards open water starts a dive. The tests place the player or give its body a
 * velocity, run frames, and then read the character, the animator and the ripples.
 */
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "game/freeroam/swiming.h"
#include "tests/game/freeroam/freeroam_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::Swiming;

// The meadow's pond: surface at -0.2, the ramp from z = 5, the floor from z = 11, the jetty's
// end over deep water at x = 13.
constexpr float kWaterLevel = -0.2f;
constexpr float kNeck = 1.45f;
constexpr float kBoneOffset = 0.5f;

class SwimingTest : public FreeRoamFixture {
 protected:
  // The cast is not checked, so it holds only as long as Swiming is the first entry in
  // m_Abilities.
  Swiming& Swim() const { return static_cast<Swiming&>(*Character().m_Abilities.front()); }
  engine::GameObject& Ripples() const { return *Player().FindChild("swimRipples"); }
  void DropIntoDeepWater() {
    PlaceAt({12, kWaterLevel - 0.4f, 13});
    Seconds(1);
  }
};

TEST_F(SwimingTest, BuoyantSwitchesOffGravityAndFeetAndFloatsAtTheNeck) {
  DropIntoDeepWater();
  EXPECT_TRUE(Character().buoyant);
  EXPECT_TRUE(Anim().GetBool("Swim"));
  EXPECT_FALSE(Character().body()->useGravity);
  EXPECT_FALSE(Character().footPlacement()->enabled());
  // The player's origin comes to rest at -0.2 - 1.45 + 0.5 = -1.15, while the ripples stay at the
  // surface, at -0.2.
  EXPECT_NEAR(Player().WorldPosition().y, kWaterLevel - kNeck + kBoneOffset, 0.02f);
  ASSERT_TRUE(Ripples().activeInHierarchy());
  EXPECT_NEAR(Ripples().WorldPosition().y, kWaterLevel, 1e-3f);
  EXPECT_GT(Ripples().GetComponent<engine::ParticleSystem>()->particles().size(), 0u);

  PlaceAt({kFlatLane, 0, kLaneStart});
  EXPECT_FALSE(Character().buoyant);
  EXPECT_TRUE(Character().body()->useGravity);
  EXPECT_TRUE(Character().footPlacement()->enabled());
  EXPECT_FALSE(Ripples().activeInHierarchy());
}

TEST_F(SwimingTest, ADiveStartsWhenFallingFastIntoOpenWaterAndNotThroughABox) {
  // Falling past the jetty's side into open water.
  Player().SetWorldPose({12.4f, 1, 13}, {});
  Character().body()->velocity = {0, -8, 0};
  Frames(1);
  bool dived = false;
  // Stops at the first frame in either dive state, since which animation is chosen does not matter
  // here; after 60 frames without one the test fails.
  for (int i = 0; i < 60 && !dived; ++i) {
    Frames(1);
    dived = Anim().currentState() == "Dive" || Anim().currentState() == "DiveTwist";
  }
  EXPECT_TRUE(dived);
  EXPECT_TRUE(Anim().GetBool("Diving"));

  // Back to dry land and out of the dive first, because a state left over from the first fall
  // would fail the second half.
  PlaceAt({kFlatLane, 0, kLaneStart});
  Anim().CrossFade("Locomotion", 0);
  Anim().SetBool("Diving", false);
  // Lies between the falling player and the water, so the way down is no longer open.
  LevelBox(*world.ActiveScene(), "raft", {10.5f, kWaterLevel + 0.3f, 13}, {1, 0.2f, 1});
  Frames(1);
  Player().SetWorldPose({10.5f, 1.2f, 13}, {});
  Character().body()->velocity = {0, -8, 0};
  for (int i = 0; i < 30; ++i) {
    // Looks after every frame, as a dive that began and ended within the loop would be missed by
    // one check at the end.
    Frames(1);
    EXPECT_NE(Anim().currentState(), "Dive");
    EXPECT_NE(Anim().currentState(), "DiveTwist");
  }
}

TEST_F(SwimingTest, AnEmptyDiveListMeansNoDive) {
  Swim().DiveAnimations.clear();
  Player().SetWorldPose({12.4f, 1, 13}, {});
  Character().body()->velocity = {0, -8, 0};
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    EXPECT_FALSE(Anim().GetBool("Diving"));
  }
}

TEST_F(SwimingTest, ADiveInAFrameWithoutTimeKeepsItsVelocity) {
  DropIntoDeepWater();
  Anim().CrossFade("Dive", 0);
  // Diving follows the animator's state, so it needs a frame after the cross-fade before it is
  // set.
  Frames(1);
  ASSERT_TRUE(Character().Diving);
  Character().body()->velocity = {1, -2, 3};
  // A frame at time scale 0 has no length. A velocity worked out by dividing a distance by that
  // time would not be finite, so the one already there has to stay.
  world.clock().timeScale = 0;
  Frames(1);
  EXPECT_EQ(Character().body()->velocity.x, 1);
  EXPECT_EQ(Character().body()->velocity.z, 3);
}

}  // namespace
}  // namespace freeroam_test
