/*
 * Checks the animator's parameters, its cross-fades, and the events and root movement of a playing
 * state. Time passes only through Seconds, which runs the fixture's world, so fades and events are
 * tested against game time. The controller tests share a figure with one state, Swing, already
 * playing when each test begins. One of them takes the controller away and puts it back to see
 * what stops and what resumes.
 */
#include "engine/animator.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/world_fixture.h"

namespace {

using engine::Animator;

class AnimatorTest : public WorldTest {
 protected:
  Animator& MakeAnimator(const std::string& name) {
    return world.CreateObject(name).AddComponent<Animator>();
  }
};

TEST_F(AnimatorTest, ParametersReadBackWhatWasSetAndDefaultWhenNeverSet) {
  Animator& horse = MakeAnimator("horse");
  Animator& jockey = MakeAnimator("jockey");
  EXPECT_FALSE(horse.GetBool("running"));
  EXPECT_EQ(horse.GetFloat("speed"), 0);

  struct Step {
    const char* name;
    bool value;
  };
  // Later entries overwrite earlier ones, so moveLeft and sprinting end false while running and
  // moveRight stay true.
  const Step bools[] = {{"running", true},   {"sprinting", true}, {"moveLeft", true},
                        {"moveLeft", false}, {"moveRight", true}, {"sprinting", false}};
  for (const Step& step : bools) {
    horse.SetBool(step.name, step.value);
    EXPECT_EQ(horse.GetBool(step.name), step.value) << step.name;
  }
  EXPECT_TRUE(horse.GetBool("running"));
  EXPECT_FALSE(horse.GetBool("sprinting"));
  EXPECT_FALSE(horse.GetBool("moveLeft"));
  EXPECT_TRUE(horse.GetBool("moveRight"));
  EXPECT_FALSE(jockey.GetBool("running"));

  horse.SetFloat("speed", 2.5f);
  horse.SetFloat("turn", -1);
  horse.SetFloat("speed", 4);
  EXPECT_EQ(horse.GetFloat("speed"), 4);
  EXPECT_EQ(horse.GetFloat("turn"), -1);
  // Bools and floats are separate tables.
  EXPECT_FALSE(horse.GetBool("speed"));
  EXPECT_EQ(horse.GetFloat("running"), 0);
  EXPECT_EQ(jockey.GetFloat("speed"), 0);
}

TEST_F(AnimatorTest, CrossFadeBlendsOverGameTime) {
  Animator& animator = MakeAnimator("horse");
  EXPECT_EQ(animator.currentState(), "");
  // There is no state to fade from yet, so the first cross-fade takes full weight at once despite
  // its 0.25 s.
  animator.CrossFade("Idle", 0.25f);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(animator.fadingState(), "");
  EXPECT_EQ(animator.fadeWeight(), 1);

  animator.CrossFade("Gallop", 0.5f);
  EXPECT_EQ(animator.currentState(), "Gallop");
  EXPECT_EQ(animator.fadingState(), "Idle");
  EXPECT_EQ(animator.fadeWeight(), 0);
  Seconds(0.25);
  // Halfway through: 0.25 s of a 0.5 s fade. The tolerance leaves room for time advancing in whole
  // frames.
  EXPECT_NEAR(animator.fadeWeight(), 0.5f, 0.02f);

  // A stopped clock holds the fade where it is; the old state stays in the blend.
  world.clock().timeScale = 0;
  Seconds(1);
  EXPECT_NEAR(animator.fadeWeight(), 0.5f, 0.02f);
  EXPECT_EQ(animator.fadingState(), "Idle");

  world.clock().timeScale = 1;
  // 0.25 + 0.3 = 0.55 s passes the 0.5 s of the fade, so the old state is let go.
  Seconds(0.3);
  EXPECT_EQ(animator.fadingState(), "");
  EXPECT_EQ(animator.fadeWeight(), 1);
  EXPECT_EQ(animator.currentState(), "Gallop");

  // A fade of zero length switches at once and leaves no fading state.
  animator.CrossFade("Idle", 0);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(animator.fadingState(), "");
}

}  // namespace

namespace {

// Hears its animator's events, as a component on the animator's object.
class EventEar : public engine::Component, public engine::AnimationEventReceiver {
 public:
  std::vector<std::string> heard;
  void OnAnimationEvent(const std::string& function) override { heard.push_back(function); }
};

class AnimatorControllerTest : public AnimatorTest {
 protected:
  // The animator reference is bound in the initialiser list, through the base fixture's world.
  // Swing has events at 0.25 s and 0.5 s and a constant root speed of 2, which the last test sees
  // as movement along z.
  AnimatorControllerTest() : animator(MakeAnimator("figure")) {
    engine::AnimationState swing;
    swing.name = "Swing";
    swing.events = {{0.25f, "Hit"}, {0.5f, "Land"}};
    swing.rootSpeed = {"", {{0, 2}}};
    animator.AddState(swing);
    animator.CrossFade("Swing", 0);
    ear = &animator.gameObject().AddComponent<EventEar>();
  }
  Animator& animator;
  EventEar* ear = nullptr;
};

TEST_F(AnimatorControllerTest, EventsReachAComponentOnTheAnimatorsObjectByName) {
  std::vector<std::string> relayed;
  animator.onEvent = [&](const std::string& function) { relayed.push_back(function); };
  // Long enough to pass both events, at 0.25 s and 0.5 s. The onEvent callback hears the same
  // names as the component, in the same order.
  Seconds(0.6);
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"Hit", "Land"}));
  EXPECT_EQ(relayed, ear->heard);
}

TEST_F(AnimatorControllerTest, WithTheControllerTakenOffNothingMovesUntilItIsPutBack) {
  // The states leave with the controller, so FindState comes back null and time passes with no
  // events and no movement.
  Animator::Controller taken = animator.TakeController();
  EXPECT_FALSE(animator.hasController());
  EXPECT_EQ(animator.FindState("Swing"), nullptr);
  Seconds(0.6);
  EXPECT_TRUE(ear->heard.empty());
  EXPECT_EQ(animator.gameObject().WorldPosition(), (engine::Vec3{}));
  // Asked for while no controller is attached; the state plays once the controller is back.
  animator.CrossFade("Swing", 0);
  animator.SetController(std::move(taken));
  EXPECT_TRUE(animator.hasController());
  // 0.3 s reaches Hit but not Land, so the time spent without a controller does not count. At
  // speed 2 the figure covers about 0.6, hence the bound of 0.5.
  Seconds(0.3);
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"Hit"}));
  EXPECT_GT(animator.gameObject().WorldPosition().z, 0.5f);
}

}  // namespace
