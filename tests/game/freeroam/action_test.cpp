/*
 * Checks how a free-roam action takes hold of a figure and lets it go. SetAction starts the
 * animation state, sets the "Action" bool, moves the actor to its spot over the next frames and,
 * where given, switches on hand IK and hands the actor an event relay; StopAction undoes the
 * state, the bool and the IK weights. Start and stop listeners and relay callbacks all write to
 * one list, seen, so a test can check their order. A separate test covers the state behaviours
 * that set animator bools.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/animator.h"
#include "engine/ik.h"
#include "game/freeroam/action_trigger.h"
#include "game/freeroam/animation_event_triggers.h"
#include "game/freeroam/animator_bools.h"
#include "game/freeroam/humanoid_behavior.h"
#include "game/freeroam/state_ik.h"
#include "tests/game/freeroam/mission_fixture.h"

namespace freeroam_test {
namespace {

using engine::Vec3;
using furlong::freeroam::ActionTrigger;
using furlong::freeroam::AnimationEventTriggers;
using furlong::freeroam::HumanoidBehavior;

// Builds one figure, a spot away from it and an action that joins them. The options a test needs,
// such as Lerp, Ik or AnimationEvents, are set on the action before SetAction.
class ActionTest : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    engine::Scene& scene = *world.ActiveScene();
    engine::GameObject& figure = scene.CreateObject("smith");
    animator = &figure.AddComponent<engine::Animator>();
    engine::AnimationState hammer;
    hammer.name = "Hammer";
    // Raised 0.2 s into the state; the event relay test waits for it.
    hammer.events = {{0.2f, "Strike"}};
    animator->AddState(hammer);
    actor = &figure.AddComponent<HumanoidBehavior>();
    spot = &scene.CreateObject("anvilSpot");
    spot->localPosition = {6, 0, 6};
    // The quarter turn gives the easing test a rotation to measure as well as a position.
    spot->localRotation = engine::Quat::Euler(0, 90, 0);
    action = &scene.CreateObject("hammerAction").AddComponent<ActionTrigger>();
    action->ActionToPerform = "Hammer";
    action->Behavior = actor;
    action->TeleportPosition = spot;
    action->OnActionStart.AddListener([this] { seen.push_back("start"); });
    action->OnActionStop.AddListener([this] { seen.push_back("stop"); });
    Frames(1);
  }
  Vec3 At() const { return actor->gameObject().WorldPosition(); }

  // Filled by SetUp and pointing at objects created in the scene; the fixture does not own them.
  engine::Animator* animator = nullptr;
  HumanoidBehavior* actor = nullptr;
  engine::GameObject* spot = nullptr;
  ActionTrigger* action = nullptr;
};

TEST_F(ActionTest, ASnappingActionHoldsTheActorOnItsSpotForHalfASecond) {
  action->SetAction();
  EXPECT_EQ(animator->currentState(), "Hammer");
  EXPECT_TRUE(animator->GetBool("Action"));
  EXPECT_EQ(seen, (std::vector<std::string>{"start"}));
  Frames(1);
  EXPECT_EQ(At(), (Vec3{6, 0, 6}));
  // Pushing the actor away shows that the hold is renewed each frame and is not a single teleport.
  actor->gameObject().SetWorldPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(At(), (Vec3{6, 0, 6}));
  Seconds(0.5);
  EXPECT_TRUE(action->PositionSet);
  // Once PositionSet is true the hold is over, so this move must last.
  actor->gameObject().SetWorldPosition({0, 0, 0});
  Frames(2);
  EXPECT_EQ(At(), (Vec3{0, 0, 0}));
}

TEST_F(ActionTest, ALerpingActionEasesTowardItsSpotForTwoSeconds) {
  action->Lerp = true;
  action->SetAction();
  Frames(1);
  // One frame moves a thirtieth of the way: frame time × LerpSpeed.
  EXPECT_NEAR(At().x, 6.0f / 30, 1e-4f);
  // With the frame already run this is about 1.52 s, short of the two seconds; the next 0.6 s
  // passes them.
  Seconds(1.5);
  EXPECT_FALSE(action->PositionSet);
  Seconds(0.6);
  EXPECT_TRUE(action->PositionSet);
  // 120 frames each closing a thirtieth of what is left, then no more.
  const float left = std::pow(29.0f / 30, 120);
  EXPECT_NEAR(At().x, 6 * (1 - left), 0.01f);
  EXPECT_NEAR(engine::EulerDegrees(actor->gameObject().WorldRotation()).y, 90 * (1 - left), 0.5f);
  // Easing that ran on for these 30 frames would move x by about 0.07, well beyond the tolerance
  // of 0.01.
  Seconds(0.5);
  EXPECT_NEAR(At().x, 6 * (1 - left), 0.01f);
}

TEST_F(ActionTest, StopActionCrossFadesToNoneAndSwitchesTheIkOff) {
  engine::GameObject& hand = world.ActiveScene()->CreateObject("hammerGrip");
  auto& body = actor->gameObject().AddComponent<engine::FullBodyIk>();
  auto& ik = actor->gameObject().AddComponent<furlong::freeroam::StateIK>();
  ik.ik = &body;
  ik.targets[static_cast<size_t>(engine::IkEffector::kRightHand)] = &hand;
  // Keeps the rotation weight at 0 while the position weight goes to 1.
  ik.EffectRotation = false;
  action->Ik = &ik;
  action->SetAction();
  // Held by reference, so the same name shows the weights after StopAction too.
  const engine::IkEffectorTarget& grip = body.effector(engine::IkEffector::kRightHand);
  EXPECT_EQ(grip.target.get(), &hand);
  EXPECT_EQ(grip.positionWeight, 1);
  EXPECT_EQ(grip.rotationWeight, 0);
  // An effector without a target gets no weight.
  EXPECT_EQ(body.effector(engine::IkEffector::kLeftHand).positionWeight, 0);
  action->StopAction();
  EXPECT_EQ(animator->currentState(), "None");
  EXPECT_FALSE(animator->GetBool("Action"));
  EXPECT_EQ(grip.positionWeight, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(ActionTest, TwoAnimationEventsOfOneNameFireOnlyTheFirst) {
  auto& relay = world.ActiveScene()->CreateObject("relay").AddComponent<AnimationEventTriggers>();
  relay.AnimationCallBacks.resize(3);
  relay.AnimationCallBacks[0].EventCallBack = "Spark";
  relay.AnimationCallBacks[0].OnEventCallBack.AddListener([this] { seen.push_back("spark"); });
  relay.AnimationCallBacks[1].EventCallBack = "Strike";
  relay.AnimationCallBacks[1].OnEventCallBack.AddListener([this] { seen.push_back("first"); });
  relay.AnimationCallBacks[2].EventCallBack = "Strike";
  relay.AnimationCallBacks[2].OnEventCallBack.AddListener([this] { seen.push_back("second"); });
  // Must be set before SetAction, which passes the relay on to the actor.
  action->AnimationEvents = &relay;
  action->SetAction();
  EXPECT_EQ(actor->AnimationTriggers.get(), &relay);
  // The animator raises "Strike" 0.2 s into the state; the behaviour on its object hears it.
  Seconds(0.3);
  // "Spark" stays silent because its name was not raised, and "second" because the search ends at
  // the first match.
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "first"}));
}

}  // namespace
}  // namespace freeroam_test

namespace freeroam_test {
namespace {

TEST(AnimatorBools, StateBehavioursSetTheirBoolOnEnterUpdateAndExit) {
  // Declared before the world so that the folder outlives the world using it.
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  auto& animator = world.CreateObject("figure").AddComponent<engine::Animator>();
  // BoolString is left unset here, so the behaviour acts on its default name, which the checks
  // below show to be "StickToGround".
  auto setBool = std::make_shared<furlong::freeroam::m_AnimatorSetBool>();
  setBool->BoolEnterValue = true;
  setBool->BoolUpdate = true;
  setBool->BoolExitValue = false;
  auto exitBool = std::make_shared<furlong::freeroam::m_AnimatorExitBool>();
  exitBool->BoolString = "Climbing";
  engine::AnimationState climb;
  climb.name = "Climb";
  climb.behaviours = {setBool, exitBool};
  animator.AddState(climb);
  engine::AnimationState walk;
  walk.name = "Walk";
  animator.AddState(walk);
  // A fade of zero length enters the state at once, so the enter value can be read with no frame
  // between.
  animator.CrossFade("Climb", 0);
  EXPECT_TRUE(animator.GetBool("StickToGround"));
  // Turned off by hand so that the next check can only pass if the update sets it again.
  animator.SetBool("StickToGround", false);
  // Turned on by hand so that leaving the state has something to clear.
  animator.SetBool("Climbing", true);
  animator.Animate(0.1f);
  EXPECT_TRUE(animator.GetBool("StickToGround"));
  animator.CrossFade("Walk", 0);
  EXPECT_FALSE(animator.GetBool("StickToGround"));
  EXPECT_FALSE(animator.GetBool("Climbing"));
}

}  // namespace
}  // namespace freeroam_test
