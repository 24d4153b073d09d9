/*
 * Plays short scripts against the controls demo with no window and checks how the run ends: its
 * exit code, its error text and the frames that passed. Run parses the text, passes the commands
 * to RunHeadless with a string stream for errors, and returns both results, while the world stays
 * in the fixture for further checks.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/headless.h"
#include "app/run_control.h"
#include "app/script.h"
#include "tests/app/demo_world.h"

namespace {

struct HeadlessRun {
  int exitCode;
  std::string err;
};

class Headless : public testing::Test {
 protected:
  // A null script leaves the commands unset, which is a run without a script and not a run of an
  // empty one.
  HeadlessRun Run(const char* script, std::optional<int64_t> frameLimit = std::nullopt) {
    std::ostringstream err;
    std::optional<std::vector<app::ScriptCommand>> commands;
    if (script) commands = app::ParseScript(script).commands;
    const int exitCode = app::RunHeadless(world, std::move(commands), frameLimit, err);
    return {exitCode, err.str()};
  }

  // Has to stay above the reference, which is bound through this member's pointer as members
  // initialise in order.
  DemoWorld demo;
  engine::World& world = *demo.world;
};

TEST_F(Headless, AScriptThatReachesItsEndExitsZeroSilently) {
  const HeadlessRun run = Run("wait 1\nclick countButton\nexpect-text countLabel Clicks: 1");
  EXPECT_EQ(run.exitCode, app::kExitOk);
  EXPECT_EQ(run.err, "");
  // One second of waiting is 60 frames; the click and the check add none.
  EXPECT_EQ(world.clock().frameCount, 60u);
}

TEST_F(Headless, AFailedCommandPrintsOneLineAndExitsOne) {
  const HeadlessRun run = Run("wait 0.1\nclick disabledButton\nclick countButton");
  EXPECT_EQ(run.exitCode, app::kExitScriptFailed);
  EXPECT_EQ(run.err,
            "script line 2: expected a click on 'disabledButton', found it not interactable\n");
}

TEST_F(Headless, WithoutAScriptTheFrameLimitEndsTheRun) {
  const HeadlessRun run = Run(nullptr, 45);
  EXPECT_EQ(run.exitCode, app::kExitOk);
  EXPECT_EQ(world.clock().frameCount, 45u);
}

TEST_F(Headless, AScriptStillRunningAtTheFrameLimitFails) {
  const HeadlessRun run = Run("wait 2\nquit", 30);
  EXPECT_EQ(run.exitCode, app::kExitScriptFailed);
  EXPECT_EQ(run.err,
            "script line 1: expected the script to end within 30 frames, found it still running\n");
}

TEST_F(Headless, TheGameQuittingEndsARunWhoseScriptIsDone) {
  EXPECT_EQ(Run("click quitButton").exitCode, app::kExitOk);
}

TEST_F(Headless, TheGameQuittingBeforeTheScriptIsDoneFails) {
  const HeadlessRun run = Run("click quitButton\nwait 1\nexpect-scene ControlsDemo");
  EXPECT_EQ(run.exitCode, app::kExitScriptFailed);
  EXPECT_EQ(run.err, "script line 2: expected the game to keep running, found it quit\n");
}

TEST_F(Headless, ScreenshotsNeedTheWindow) {
  const HeadlessRun run = Run("screenshot shot.png");
  EXPECT_EQ(run.exitCode, app::kExitScriptFailed);
  EXPECT_EQ(run.err,
            "script line 1: expected a screenshot in 'shot.png', found no window to take it from "
            "(screenshots need window mode, not --headless)\n");
}

}  // namespace
