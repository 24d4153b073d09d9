/*
 * Poses the stable hand's rig for each action and checks where the head and the soles end up, with
 * y as height and z as forward. Two smaller tests cover the inputs to a pose: reading a leg's
 * swing from a bone's rotation, and choosing an action from the animator state. The pose tests
 * compare positions with the ground at 0 or with the standing pose, not with exact joint angles.
 */
#include "app/stable_hand_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using app::HandAction;
using app::HandPose;
using app::PosedHand;

constexpr float kMillimetre = 0.001f;

// Each arm takes the swing of the opposite leg, as in a natural walk. With both swings left at 0
// the walk pose is simply standing, which the other tests use as their baseline.
PosedHand Pose(HandAction action, float leftLeg = 0, float rightLeg = 0) {
  app::MeshLibrary meshes;
  const app::StableHandRig rig(meshes, {0.3f, 0.5f, 0.7f, 1});
  HandPose pose;
  pose.action = action;
  pose.leftLeg = leftLeg;
  pose.rightLeg = rightLeg;
  pose.leftArm = rightLeg;
  pose.rightArm = leftLeg;
  return rig.Pose(pose);
}

float LowerSole(const PosedHand& hand) {
  return std::min(hand.soles[0].y, hand.soles[1].y);
}

TEST(StableHandRig, ReadsTheSwingAClipGivesABone) {
  for (const float degrees : {-35.0f, -10.0f, 0.0f, 20.0f, 70.0f}) {
    const float radians = degrees * engine::kDegToRad;
    // A clip's positive turn about X swings a hanging limb back.
    EXPECT_NEAR(app::ForwardSwing(engine::Quat::AxisAngle({1, 0, 0}, radians)), -radians, 1e-5f)
        << degrees;
  }
}

TEST(StableHandRig, EachAnimatorStateHasItsAction) {
  // Swimming overrides the state except in a dive: Airborne becomes Swim, while Dive stays Dive.
  // An empty state name falls back to Walk.
  const std::tuple<const char*, bool, HandAction> table[] = {
      {"Locomotion", false, HandAction::Walk}, {"Jump", false, HandAction::Jump},
      {"Airborne", false, HandAction::Jump},   {"Land", false, HandAction::Land},
      {"RunLand", false, HandAction::Land},    {"Swim", false, HandAction::Swim},
      {"Dive", false, HandAction::Dive},       {"DiveTwist", false, HandAction::Dive},
      {"", false, HandAction::Walk},           {"Locomotion", true, HandAction::Swim},
      {"Airborne", true, HandAction::Swim},    {"Dive", true, HandAction::Dive}};
  for (const auto& [state, swimming, action] : table)
    EXPECT_EQ(app::HandActionOf(state, swimming), action) << state << " " << swimming;
}

TEST(StableHandRig, StandingBothSolesRestOnTheGround) {
  const PosedHand hand = Pose(HandAction::Walk);
  EXPECT_NEAR(hand.soles[0].y, 0, kMillimetre);
  EXPECT_NEAR(hand.soles[1].y, 0, kMillimetre);
  EXPECT_GT(hand.head.y, 1.5f);
  EXPECT_EQ(hand.parts.size(), 12u);  // two legs of three, two arms of two, torso, head
}

// Mid-stride the leading leg reaches ahead, the trailing one lifts its foot behind, and the
// body drops onto the lower foot.
TEST(StableHandRig, MidStrideTheLowerFootCarriesTheBody) {
  for (const float swing : {0.3f, 0.6f}) {
    const PosedHand hand = Pose(HandAction::Walk, swing, -swing);
    EXPECT_NEAR(LowerSole(hand), 0, kMillimetre) << swing;
    EXPECT_GT(hand.soles[0].z, 0.1f) << swing;
    EXPECT_LT(hand.soles[1].z, -0.05f) << swing;
    // The lower sole is within a millimetre of 0 and this one is above 0.02, so the leading foot
    // must be the one on the ground.
    EXPECT_GT(hand.soles[1].y, 0.02f) << swing;
    // A slanted leg reaches less far down than a straight one, so the body has to sink to keep
    // that foot on the ground.
    EXPECT_LT(hand.head.y, Pose(HandAction::Walk).head.y) << swing;
  }
}

TEST(StableHandRig, EachActionHoldsTheBodyItsWay) {
  const PosedHand standing = Pose(HandAction::Walk);
  const PosedHand jump = Pose(HandAction::Jump);
  EXPECT_GT(LowerSole(jump), 0.1f) << "knees drawn up";
  const PosedHand land = Pose(HandAction::Land);
  // Soles still on the ground with the head over 0.2 lower means the legs bend, rather than the
  // whole body sinking.
  EXPECT_NEAR(LowerSole(land), 0, kMillimetre);
  EXPECT_LT(land.head.y, standing.head.y - 0.2f) << "a crouch";
  const PosedHand swim = Pose(HandAction::Swim);
  EXPECT_GT(swim.head.z, 0.4f) << "lying forward along the surface";
  EXPECT_LT(swim.head.y, standing.head.y - 0.4f);
  EXPECT_GT(swim.head.y, swim.soles[0].y);
  const PosedHand dive = Pose(HandAction::Dive);
  EXPECT_LT(dive.head.y, std::min(dive.soles[0].y, dive.soles[1].y)) << "head first";
}

}  // namespace
