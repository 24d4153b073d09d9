/*
 * Plays short sequences on a director and checks what its clips do to the scene. The base fixture
 * loads a scene with one moving actor and two markers; the derived one adds clips of the other
 * kinds to the same director. Play starts the sequence at zero, the world's frames carry it on,
 * and it ends by itself at its duration or early through Stop. Listeners record markers, starts
 * and stops, so tests can compare both order and counts.
 */
#include "engine/timeline.h"

#include <gtest/gtest.h>

#include "tests/engine/world_fixture.h"

namespace {

// A two-second sequence that walks an actor from x = -4 to 0 during its first second.
class TimelineTest : public WorldTest {
 protected:
  TimelineTest() {
    world.RegisterScene("Cutscene", [this](engine::Scene& scene) {
      actor = &scene.CreateObject("actor");
      auto& object = scene.CreateObject("cutscene");
      director = &object.AddComponent<engine::TimelineDirector>();
      director->duration = 2;
      director->moves.push_back({actor, 0, 1, {-4, 0, 0}, {0, 0, 0}});
      director->markers.resize(2);
      director->markers[0].time = 1;
      // This marker sits exactly on the sequence's end, so it also shows that the last instant is
      // not lost.
      director->markers[1].time = 2;
      // The listener copies `i`, because it runs long after the loop has ended.
      for (size_t i = 0; i < director->markers.size(); ++i)
        director->markers[i].reached.AddListener([this, i] { reached.push_back(i); });
      director->played.AddListener([this] { ++playedCount; });
      director->stopped.AddListener([this] { ++stoppedCount; });
    });
    // The scene is built before this returns; the derived fixture uses `actor` and `director`
    // straight afterwards.
    world.LoadScene("Cutscene");
  }

  engine::GameObject* actor = nullptr;
  engine::TimelineDirector* director = nullptr;
  std::vector<size_t> reached;
  int playedCount = 0;
  int stoppedCount = 0;
};

TEST_F(TimelineTest, IdleUntilPlayed) {
  Seconds(1);
  EXPECT_FALSE(director->playing());
  EXPECT_EQ(director->time(), 0);
  EXPECT_TRUE(reached.empty());
  // Loading alone does not pose the actor: it stands at the origin, not at the clip's start of -4.
  EXPECT_EQ(actor->localPosition, engine::Vec3{});
}

TEST_F(TimelineTest, PlaysInGameTimeMovingClipsAndRaisingMarkersInOrder) {
  director->Play();
  EXPECT_EQ(playedCount, 1);
  // Play applies the first pose at once, before a frame has run.
  EXPECT_EQ(actor->localPosition.x, -4);

  Seconds(0.5);
  EXPECT_NEAR(director->time(), 0.5, 1e-6);
  // Halfway through the one-second move from -4 to 0.
  EXPECT_NEAR(actor->localPosition.x, -2, 1e-4);
  EXPECT_TRUE(reached.empty());

  Seconds(1);
  EXPECT_EQ(reached, std::vector<size_t>{0});
  // At 1.5 s the clip is over and the actor holds its end position.
  EXPECT_EQ(actor->localPosition.x, 0);

  Seconds(1);
  EXPECT_EQ(reached, (std::vector<size_t>{0, 1}));
  EXPECT_FALSE(director->playing());
  // 2.5 s have gone by, yet the time rests on the duration and does not run past it.
  EXPECT_EQ(director->time(), 2);
  EXPECT_EQ(stoppedCount, 1);
}

TEST_F(TimelineTest, StandsStillWhileTimeIsStopped) {
  director->Play();
  world.clock().timeScale = 0;
  Seconds(3);
  EXPECT_EQ(director->time(), 0);
  // A stopped clock holds the sequence without ending it.
  EXPECT_TRUE(director->playing());
}

TEST_F(TimelineTest, OnRealTimeItPlaysThroughWhileTimeIsStopped) {
  // Steps by unscaled time, so a time scale of 0 does not hold it.
  director->realTime = true;
  director->Play();
  world.clock().timeScale = 0;
  Seconds(0.5);
  EXPECT_NEAR(actor->localPosition.x, -2, 0.1);
  Seconds(2);
  EXPECT_FALSE(director->playing());
  EXPECT_EQ(stoppedCount, 1);
}

TEST_F(TimelineTest, AJumpSkipsTheMarkersOfTheJumpedSpanAndPlaysOnToTheEnd) {
  director->Play();
  director->SetTime(1.9);
  // The jump lands past the move's end and the pose follows immediately, without a frame.
  EXPECT_EQ(actor->localPosition.x, 0);
  Seconds(0.2);
  // Marker 0 at 1 s was jumped over and stays silent. Playing from 1.9 s past the end still
  // reaches marker 1 at 2 s.
  EXPECT_EQ(reached, std::vector<size_t>{1});
  EXPECT_FALSE(director->playing());
}

TEST_F(TimelineTest, SetTimeClampsIntoTheSequence) {
  director->SetTime(-1);
  EXPECT_EQ(director->time(), 0);
  director->SetTime(5);
  EXPECT_EQ(director->time(), 2);
}

TEST_F(TimelineTest, PlaysOnlyWhileItsObjectIsActive) {
  director->Play();
  director->gameObject().SetActive(false);
  Seconds(1);
  // The second spent inactive is not made up later: playback goes on from 0 when the object
  // returns.
  EXPECT_EQ(director->time(), 0);
  director->gameObject().SetActive(true);
  Seconds(0.5);
  EXPECT_NEAR(director->time(), 0.5, 1e-6);
}

TEST_F(TimelineTest, PlayingAgainStartsOverAndStopEndsIt) {
  director->Play();
  Seconds(1.5);
  director->Play();
  EXPECT_EQ(director->time(), 0);
  EXPECT_EQ(playedCount, 2);
  director->Stop();
  director->Stop();
  // Neither the restart nor the second Stop counts as a stop, so listeners hear one per ended
  // playback.
  EXPECT_EQ(stoppedCount, 1);
  Seconds(1);
  EXPECT_EQ(director->time(), 0);
}

TEST_F(TimelineTest, AClipWhoseTargetIsGoneIsSkipped) {
  world.Destroy(*actor);
  // Gives the world a frame after the destruction; `actor` must not be used from here on.
  Frames(1);
  director->Play();
  Seconds(2.5);
  EXPECT_FALSE(director->playing());
}

}  // namespace

namespace {

// The other clips on the same two seconds: a turn, a show, an animator state, a text and a
// slowed span.
class TimelineClipsTest : public TimelineTest {
 protected:
  // The base constructor has already loaded the scene, so the director exists and is not yet
  // playing when these clips are added.
  TimelineClipsTest() {
    engine::Scene& scene = *world.ActiveScene();
    prop = &scene.CreateObject("prop");
    // Starts hidden, so that its appearance at 0.5 s can only come from the show clip.
    prop->SetActive(false);
    animator = &actor->AddComponent<engine::Animator>();
    label = &scene.CreateObject("caption").AddComponent<engine::Label>();
    director->rotations.push_back({actor, 0, 1, engine::Quat{}, engine::Quat::Euler(0, 90, 0)});
    director->shows.push_back({prop, 0.5, 1.5});
    director->animatorStates.push_back({animator, 0, "Walk", 0});
    director->animatorStates.push_back({animator, 1, "Wave", 0});
    director->texts.push_back({label, 0, "Hello"});
    director->texts.push_back({label, 1.2, "Bye"});
    // Half speed from 0.6 to 1.0 of the sequence's own time.
    director->timeScales.push_back({0.6, 1.0, 0.5f});
  }
  engine::GameObject* prop = nullptr;
  engine::Animator* animator = nullptr;
  engine::Label* label = nullptr;
};

TEST_F(TimelineClipsTest, EachClipActsOverItsSpanOrAtItsStart) {
  director->Play();
  EXPECT_EQ(animator->currentState(), "Walk");
  EXPECT_EQ(label->text, "Hello");
  EXPECT_FALSE(prop->activeSelf());
  Seconds(0.55);
  // 0.55 of a one-second turn through 90 degrees is 49.5.
  EXPECT_NEAR(engine::EulerDegrees(actor->localRotation).y, 49.5f, 1);
  EXPECT_TRUE(prop->activeSelf());
  EXPECT_EQ(world.clock().timeScale, 1);
  Seconds(0.1);
  EXPECT_EQ(world.clock().timeScale, 0.5);
  // 0.4 s of the slowed span takes 0.8 s.
  Seconds(0.8);
  // The time was a little past 0.6. The rest of the slowed span takes about 0.75 s, so these 0.8 s
  // end just after 1.0, with the pace restored and "Wave" begun.
  EXPECT_EQ(world.clock().timeScale, 1);
  EXPECT_EQ(animator->currentState(), "Wave");
  EXPECT_NEAR(engine::EulerDegrees(actor->localRotation).y, 90, 1e-3f);
  Seconds(0.3);
  EXPECT_EQ(label->text, "Bye");
  // The time is now about 1.65, beyond the show clip's end at 1.5.
  Seconds(0.3);
  EXPECT_FALSE(prop->activeSelf());
}

TEST_F(TimelineClipsTest, StoppingInsideTheSlowedSpanGivesTheWorldItsPaceBack) {
  director->Play();
  Seconds(0.7);
  EXPECT_EQ(world.clock().timeScale, 0.5);
  // Stop has to undo the slowing itself, since the span's end at 1.0 will not be reached.
  director->Stop();
  EXPECT_EQ(world.clock().timeScale, 1);
}

}  // namespace
