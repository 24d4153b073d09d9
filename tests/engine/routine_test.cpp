/*
 * Drives coroutines that a component owns and checks when they resume, when they end and what
 * remains of them. A test hands a coroutine to the host's StartRoutine, then steps the world with
 * Frames or Seconds, since a waiting routine moves on only as the world advances. What ran is read
 * from a Trace that the coroutine holds by reference, so the Trace has to outlive the last
 * resumption.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/world_fixture.h"

namespace {

using engine::Routine;

struct Host : engine::Component {};

// Counts how often each stage of a routine was reached.
struct Trace {
  // Kept in call order, so comparing the whole vector checks the sequence of stages as well as
  // their number.
  std::vector<std::string> steps;
  void Add(std::string step) { steps.push_back(std::move(step)); }
};

Routine GameThenReal(Trace& trace) {
  trace.Add("begin");
  co_await engine::WaitSeconds(1);
  trace.Add("after game second");
}

Routine RealOnly(Trace& trace) {
  co_await engine::WaitRealSeconds(0.5);
  trace.Add("after real half second");
}

class Routines : public WorldTest {
 protected:
  // Bound in the member initialiser, which works because the base fixture and its world are
  // constructed first.
  Host& host = world.CreateObject("host").AddComponent<Host>();
};

TEST_F(Routines, GameWaitStandsStillAtTimeScaleZeroWhileRealWaitRunsOn) {
  Trace trace;
  // Set before the start, so the one-second wait gains no game time while the half-second real
  // wait still runs out during the 3 seconds below.
  world.clock().timeScale = 0;
  host.StartRoutine(GameThenReal(trace));
  host.StartRoutine(RealOnly(trace));
  Seconds(3);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"begin", "after real half second"}));
  world.clock().timeScale = 1;
  Seconds(1);
  EXPECT_EQ(trace.steps.back(), "after game second");
}

TEST_F(Routines, GameWaitEndsOnTheFrameThatReachesItsTime) {
  Trace trace;
  host.StartRoutine(GameThenReal(trace));
  // One game second is 60 frames here: after 59 the wait still holds, and the 60th frame ends it.
  Frames(59);
  EXPECT_EQ(trace.steps.size(), 1u);
  Frames(1);
  EXPECT_EQ(trace.steps.size(), 2u);
}

TEST_F(Routines, RunsToItsFirstWaitAtOnceAndNextFrameMeansTheNextFrame) {
  Trace trace;
  // The trace goes in as a parameter rather than a capture. Parameters are kept in the coroutine
  // frame, while the lambda object is a temporary that is gone after this statement.
  host.StartRoutine([](Trace& t) -> Routine {
    t.Add("start");
    co_await engine::NextFrame();
    t.Add("next");
  }(trace));
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"start"}));
  Frames(1);
  EXPECT_EQ(trace.steps.size(), 2u);
}

TEST_F(Routines, WaitUntilTestsFromTheNextFrame) {
  Trace trace;
  // True from the outset, so the empty trace after the start shows that the condition isn't tried
  // until the next frame.
  bool ready = true;
  host.StartRoutine([](Trace& t, bool& flag) -> Routine {
    co_await engine::WaitUntil([&flag] { return flag; });
    t.Add("ready");
  }(trace, ready));
  EXPECT_TRUE(trace.steps.empty());
  Frames(1);
  EXPECT_EQ(trace.steps.size(), 1u);
}

TEST_F(Routines, AwaitingARoutineRunsItToTheEndFirst) {
  Trace trace;
  auto child = [](Trace& t) -> Routine {
    t.Add("child begin");
    co_await engine::NextFrame();
    t.Add("child end");
  };
  // The child factory is taken by value, so the suspended parent owns its own copy of it.
  host.StartRoutine([](Trace& t, auto makeChild) -> Routine {
    co_await makeChild(t);
    t.Add("parent after child");
  }(trace, child));
  // One frame is enough: the child began during StartRoutine, and the parent carries on in the
  // same frame in which the child ends.
  Frames(1);
  EXPECT_EQ(trace.steps,
            (std::vector<std::string>{"child begin", "child end", "parent after child"}));
  EXPECT_EQ(host.RunningRoutines(), 0u);
}

TEST_F(Routines, RoutineOfADestroyedOwnerNeverResumesAndItsLocalsAreReleased) {
  Trace trace;
  auto alive = std::make_shared<int>(0);
  std::weak_ptr<int> watch = alive;
  // Moving the pointer in leaves the coroutine frame as the sole owner of the int, so the weak
  // pointer expires exactly when that frame is destroyed.
  host.StartRoutine([](Trace& t, std::shared_ptr<int> held) -> Routine {
    co_await engine::WaitSeconds(1);
    t.Add("resumed");
    ++*held;
  }(trace, std::move(alive)));
  world.Destroy(host.gameObject());
  EXPECT_TRUE(watch.expired());
  Seconds(2);
  EXPECT_TRUE(trace.steps.empty());
}

TEST_F(Routines, DisablingTheOwnerEndsItsRoutines) {
  Trace trace;
  host.StartRoutine(GameThenReal(trace));
  // Enabling the host again doesn't bring the routine back; its one-second wait would otherwise
  // end within the 2 seconds below.
  host.SetEnabled(false);
  host.SetEnabled(true);
  Seconds(2);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, ARoutineMayStopItsOwnersRoutinesAndStartNewOnes) {
  Trace trace;
  host.StartRoutine([](Trace& t, Host& owner) -> Routine {
    co_await engine::NextFrame();
    // Stopping doesn't cut off the routine that makes the call: it runs on to its next co_await
    // and is never resumed from there. The replacement is started after the stop and so is not
    // caught by it.
    owner.StopAllRoutines();
    owner.StartRoutine([](Trace& inner) -> Routine {
      co_await engine::NextFrame();
      inner.Add("replacement ran");
    }(t));
    t.Add("still running this frame");
    co_await engine::NextFrame();
    t.Add("must not run");
  }(trace, host));
  Frames(3);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"still running this frame", "replacement ran"}));
}

TEST_F(Routines, StartingOnAnInactiveOwnerIsRefused) {
  engine::LogCapture capture;
  Trace trace;
  host.gameObject().SetActive(false);
  // A refused start returns 0. The missing "begin" also shows that calling the coroutine function
  // runs none of its body; StartRoutine does that.
  EXPECT_EQ(host.StartRoutine(GameThenReal(trace)), 0u);
  EXPECT_TRUE(trace.steps.empty());
  EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(Routines, AThrowingRoutineEndsWithAnErrorLine) {
  engine::LogCapture capture;
  host.StartRoutine([]() -> Routine {
    // The wait moves the throw out of StartRoutine and into a later frame, where the world's
    // update has to catch it.
    co_await engine::NextFrame();
    throw std::runtime_error("bad table");
  }());
  Frames(2);
  EXPECT_TRUE(capture.ContainsFragment("bad table"));
  EXPECT_EQ(host.RunningRoutines(), 0u);
}

}  // namespace
