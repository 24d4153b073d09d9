/*
 * Plays short text scripts against a demo world of controls and checks how each command ends. A
 * script is parsed first, then a runner advances through its commands, and the world runs one
 * fixed-length frame whenever the runner is still waiting. A table of cases covers the commands
 * with their exact failure messages and frame counts. The separate tests after it look at side
 * effects that a message cannot show: button events, pointer state, screenshot names, focus,
 * quitting, stored preferences and played clips. World, pointer and host outlive a single play, so
 * a test can inspect them afterwards or play again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/script.h"
#include "app/script_runner.h"
#include "engine/ui_input.h"
#include "game/sound/sound_effects.h"
#include "tests/app/demo_world.h"

namespace {

using app::ScriptState;

// Records the screenshots asked for; refuses them when given a problem.
class FakeHost : public app::ScriptHost {
 public:
  // The file is recorded before the answer is given, so a refused request is listed too. An empty
  // optional means the screenshot succeeded; a string is the reason that ends up in the script's
  // failure message.
  std::optional<std::string> Screenshot(const std::filesystem::path& file) override {
    files.push_back(file);
    return problem;
  }
  std::vector<std::filesystem::path> files;
  std::optional<std::string> problem;
};

struct Outcome {
  ScriptState state;
  std::string failure;
  int64_t frames;
};

// Parses and plays a script against the controls demo the way the headless loop does.
class ScriptRun {
 public:
  // A parse error is returned in the same form as a failed command, with 0 frames, so callers
  // compare one failure text whichever stage produced it. Nothing in the script runs in that case,
  // not even the lines before the bad one. Each call makes a new runner, but the world and pointer
  // carry over: a button held at the end of one play is still held afterwards.
  Outcome Play(const std::string& text) {
    const app::ParsedScript parsed = app::ParseScript(text);
    if (!parsed.error.empty()) return {ScriptState::Failed, parsed.error, 0};
    app::ScriptRunner runner(parsed.commands, world, pointer, host);
    int64_t frames = 0;
    // Far more frames than any case asks for; a runaway script ends the test.
    while (runner.Advance() == ScriptState::Running && frames < 10'000) {
      // A frame runs only after Advance reports that the script is still waiting, so commands that
      // take no time cost no frames. At a sixtieth of a second per frame, "wait 0.5" comes to 30
      // frames and "wait 0" to none.
      world.Frame(app::kScriptFrameSeconds);
      ++frames;
    }
    // After a stop at the frame limit the state is still Running, which is neither Finished nor
    // Failed, so the table test fails instead of hanging.
    return {runner.state(), runner.failure(), frames};
  }

  // Declaration order matters: world refers into demo and pointer is built from world, so each
  // must be initialised after the one it uses. Destruction runs the other way, which keeps the
  // world alive until the pointer is gone.
  DemoWorld demo;
  engine::World& world = *demo.world;
  engine::UiPointer pointer{world};
  FakeHost host;
};

// One row of the table. The strings are kept as bare pointers, so they must outlive the test run,
// as string literals do. Rows that leave out the later fields expect a script that finishes
// without running a frame.
struct CommandCase {
  const char* name;
  const char* script;
  const char* failure = "";  // the start of the failure message; empty when the script finishes
  int64_t frames = 0;        // frames the script runs
  const char* screenshotProblem = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// CommandCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const CommandCase& c, std::ostream* out) {
  *out << c.name;
}

class ScriptCommands : public testing::TestWithParam<CommandCase> {};

// Each case gets its own ScriptRun, so clicks, preferences set in memory and held buttons from one
// row cannot reach another through the world object.
TEST_P(ScriptCommands, PassOrFailWithTheLineAndWhatWasFound) {
  const CommandCase& c = GetParam();
  ScriptRun run;
  // The check is needed because building a std::string from a null pointer is undefined behaviour.
  if (c.screenshotProblem) run.host.problem = c.screenshotProblem;
  const Outcome outcome = run.Play(c.script);
  // An empty expectation needs its own branch: every string starts with "", so the prefix check
  // below would accept any failure.
  if (*c.failure == '\0') {
    EXPECT_EQ(outcome.state, ScriptState::Finished) << outcome.failure;
  } else {
    EXPECT_EQ(outcome.state, ScriptState::Failed);
    // Only the start is compared, which lets a row stop early, as "found it covered" does, when
    // the rest of the message is checked by another row.
    EXPECT_THAT(outcome.failure, testing::StartsWith(c.failure));
  }
  // Checked for failing scripts as well, so a command that should fail at once cannot pass by
  // failing some frames later.
  EXPECT_EQ(outcome.frames, c.frames);
}

// Each command with a line that passes and a line that fails.
INSTANTIATE_TEST_SUITE_P(
    EveryCommand, ScriptCommands,
    testing::Values(
        CommandCase{"wait_runs_frames_of_a_sixtieth", "wait 0.5\nwait 0", "", 30},
        CommandCase{"wait_needs_seconds", "wait soon",
                    "script line 1: expected a number of seconds, found 'soon'"},
        CommandCase{"wait_refuses_negative_time", "wait -1",
                    "script line 1: expected a number of seconds, found '-1'"},
        CommandCase{"click",
                    "click countButton\nclick countButton\nexpect-text countLabel Clicks: 2"},
        CommandCase{
            "click_not_interactable", "click disabledButton",
            "script line 1: expected a click on 'disabledButton', found it not interactable"},
        CommandCase{"click_under_blocking_panel", "click coveredButton",
                    "script line 1: expected a click on 'coveredButton', found it covered by a "
                    "panel that blocks input"},
        CommandCase{"click_under_open_dialog", "click openDialogButton\nclick countButton",
                    "script line 2: expected a click on 'countButton', found it covered"},
        CommandCase{"click_inactive", "click closeDialogButton",
                    "script line 1: expected a click on 'closeDialogButton', found no active "
                    "object named 'closeDialogButton'"},
        CommandCase{"click_not_a_button", "click countLabel",
                    "script line 1: expected a click on 'countLabel', found it is not a button"},
        CommandCase{"click_needs_a_name", "click",
                    "script line 1: expected one name, found nothing"},
        CommandCase{
            "try_click_clicks_what_it_can",
            "try-click disabledButton\ntry-click closeDialogButton\ntry-click coveredButton\n"
            "try-click countButton\nexpect-text countLabel Clicks: 1"},
        CommandCase{"try_click_needs_one_name", "try-click count Button",
                    "script line 1: expected one name, found 'count Button'"},
        CommandCase{"press_and_release",
                    "press holdButton\nexpect-text holdLabel Held\nwait 0.1\n"
                    "release holdButton\nexpect-text holdLabel Released",
                    "", 6},
        CommandCase{"press_not_interactable", "press disabledButton",
                    "script line 1: expected to hold 'disabledButton', found it not interactable"},
        CommandCase{
            "press_while_holding", "press holdButton\npress countButton",
            "script line 2: expected to hold 'countButton', found 'holdButton' held already"},
        CommandCase{"release_nothing_held", "release holdButton",
                    "script line 1: expected 'holdButton' to be held, found nothing held"},
        CommandCase{"release_another_button", "press holdButton\nrelease countButton",
                    "script line 2: expected 'countButton' to be held, found 'holdButton' held"},
        CommandCase{"expect_scene", "expect-scene ControlsDemo"},
        CommandCase{"expect_scene_other", "expect-scene MainMenu",
                    "script line 1: expected scene 'MainMenu', found 'ControlsDemo'"},
        CommandCase{
            "expect_active_and_inactive",
            "expect-inactive dialogPanel\nexpect-inactive noSuchObject\n"
            "click openDialogButton\nexpect-active dialogPanel\nexpect-active closeDialogButton"},
        CommandCase{"expect_active_when_hidden", "expect-active closeDialogButton",
                    "script line 1: expected 'closeDialogButton' to be active, found no active "
                    "object named 'closeDialogButton'"},
        CommandCase{"expect_inactive_when_shown", "expect-inactive countButton",
                    "script line 1: expected 'countButton' to be inactive, found it active"},
        CommandCase{"expect_text_keeps_spaces_and_reads_captions",
                    "expect-text blockingLabel A panel that blocks input\n"
                    "expect-text countButton Click me"},
        CommandCase{"expect_text_other", "expect-text countLabel Clicks: 5",
                    "script line 1: expected 'countLabel' to show 'Clicks: 5', found 'Clicks: 0'"},
        CommandCase{"expect_text_without_label", "expect-text horse Clicks: 0",
                    "script line 1: expected 'horse' to show 'Clicks: 0', found no label on it"},
        CommandCase{"expect_match", "click countButton\nexpect-match countLabel ^Clicks: [0-9]+$"},
        CommandCase{
            "expect_match_other", "expect-match countLabel ^Clicks: [1-9]",
            "script line 1: expected 'countLabel' to match /^Clicks: [1-9]/, found 'Clicks: 0'"},
        CommandCase{"expect_match_bad_pattern", "expect-match countLabel (Clicks",
                    "script line 1: expected a regular expression, found '(Clicks'"},
        CommandCase{"expect_match_nested_too_deep",
                    "expect-match countLabel "
                    "((((((((((((((((((((((((((((((((((a))))))))))))))))))))))))))))))))))",
                    "script line 1: expected a regular expression, found "
                    "'((((((((((((((((((((((((((((((((((a))))))))))))))))))))))))))))))))))' "
                    "(its groups nest more than 32 deep)"},
        CommandCase{"expect_match_too_many_states", "expect-match countLabel ((a{100}){100}){100}",
                    "script line 1: expected a regular expression, found '((a{100}){100}){100}' "
                    "(it repeats into too many states)"},
        CommandCase{"expect_match_too_many_states_in_an_open_group",
                    "expect-match countLabel (a{99999999999999999999}",
                    "script line 1: expected a regular expression, found "
                    "'(a{99999999999999999999}' (it repeats into too many states)"},
        CommandCase{"expect_match_overlong_back_reference",
                    "expect-match countLabel (a)\\99999999999999999999",
                    "script line 1: expected a regular expression, found "
                    "'(a)\\x5c99999999999999999999' (a count or back-reference number is longer "
                    "than 6 digits)"},
        CommandCase{"expect_match_overlong_count_in_an_open_bound",
                    "expect-match countLabel a{1,22222222222222222222",
                    "script line 1: expected a regular expression, found "
                    "'a{1,22222222222222222222' (a count or back-reference number is longer than 6 "
                    "digits)"},
        CommandCase{"bad_bytes_are_escaped", "jum\x1b[2Jp countButton",
                    "script line 1: expected a command such as wait, click or expect-text, found "
                    "'jum\\x1b[2Jp'"},
        CommandCase{"expect_pref_after_the_game_writes_it",
                    "click countButton\nclick saveButton\nexpect-pref demoClicks 1"},
        CommandCase{"expect_pref_never_stored", "expect-pref demoClicks 3",
                    "script line 1: expected pref 'demoClicks' to be 3, found no value stored"},
        CommandCase{"set_pref", "set-pref cash 250\nexpect-pref cash 250"},
        CommandCase{"set_pref_then_other_value", "set-pref cash 5\nexpect-pref cash 6",
                    "script line 2: expected pref 'cash' to be 6, found 5"},
        CommandCase{"set_pref_needs_a_number", "set-pref cash lots",
                    "script line 1: expected a 32-bit integer value, found 'lots'"},
        CommandCase{"expect_pref_beyond_32_bits", "expect-pref cash 4294967296",
                    "script line 1: expected a 32-bit integer value, found '4294967296'"},
        CommandCase{"screenshot", "screenshot shots/demo.png"},
        CommandCase{"screenshot_refused", "screenshot demo.png",
                    "script line 1: expected a screenshot in 'demo.png', found no window", 0,
                    "no window"},
        CommandCase{"screenshot_needs_a_file", "screenshot",
                    "script line 1: expected a file name, found nothing"},
        CommandCase{"focus_lost_and_gained", "focus lost\nfocus gained"},
        CommandCase{"focus_needs_lost_or_gained", "focus away",
                    "script line 1: expected lost or gained, found 'away'"},
        CommandCase{"quit_ends_the_script", "quit\nexpect-scene Nowhere"},
        CommandCase{"quit_takes_nothing", "quit now",
                    "script line 1: expected nothing after quit, found 'now'"},
        CommandCase{
            "unknown_command", "jump countButton",
            "script line 1: expected a command such as wait, click or expect-text, found 'jump'"},
        CommandCase{"blank_and_comment_lines_count", "# opening\n\n   \r\nclick disabledButton\r\n",
                    "script line 4: expected a click on 'disabledButton'"}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

TEST(ScriptRunner, ScriptedClicksRaisePressReleaseAndClickInOrder) {
  ScriptRun run;
  auto* button = run.world.FindObject("holdButton")->GetComponent<engine::Button>();
  std::vector<std::string> events;
  // The three listeners share one list, which is what makes the order between different events
  // visible.
  button->onPress.AddListener([&] { events.push_back("press"); });
  button->onRelease.AddListener([&] { events.push_back("release"); });
  button->onClick.AddListener([&] { events.push_back("click"); });

  // Holding and letting go by separate commands must raise the same three events as a single click
  // command, so the expected list is the same sequence twice.
  run.Play("press holdButton\nrelease holdButton\nclick holdButton");
  EXPECT_EQ(events,
            (std::vector<std::string>{"press", "release", "click", "press", "release", "click"}));
}

TEST(ScriptRunner, HeldButtonShowsItsPressedLookUnderThePointer) {
  ScriptRun run;
  // The script ends without a release, and the runner is gone once Play returns. The hold must
  // therefore live in the pointer, where the checks below look for it.
  run.Play("press holdButton");
  const auto* button = run.world.FindObject("holdButton")->GetComponent<engine::Button>();
  EXPECT_EQ(run.pointer.pressed(), button);
  EXPECT_EQ(run.pointer.hovered(), button);
}

TEST(ScriptRunner, TryClickOnAnUnreachableButtonLeavesThePointerAlone) {
  ScriptRun run;
  // A plain click on this button would fail the script; try-click skips it, and must do so before
  // moving the pointer, or the button would be left hovered.
  run.Play("try-click disabledButton");
  EXPECT_EQ(run.pointer.hovered(), nullptr);
}

TEST(ScriptRunner, ScreenshotsGoToTheHostWithTheirFileNames) {
  ScriptRun run;
  // The second name contains a space, so the whole rest of the line has to be taken as the file
  // name. The wait puts 6 frames between the requests, and the order must survive them.
  run.Play("screenshot first.png\nwait 0.1\nscreenshot out/second shot.png");
  EXPECT_EQ(run.host.files,
            (std::vector<std::filesystem::path>{"first.png", "out/second shot.png"}));
}

TEST(ScriptRunner, FocusReachesTheComponentsAsTheWindowWould) {
  struct FocusRecorder : engine::Component {
    // Records each call rather than the latest value, so a repeated or missing notification
    // changes the list and fails the test.
    std::vector<bool> changes;
    void OnApplicationFocus(bool focused) override { changes.push_back(focused); }
  };
  ScriptRun run;
  // Added before the play because the component has to exist when the focus commands run. The
  // reference stays usable afterwards since the world belongs to run.
  auto& recorder = run.world.CreateObject("recorder").AddComponent<FocusRecorder>();
  run.Play("focus lost\nfocus gained");
  EXPECT_EQ(recorder.changes, (std::vector<bool>{false, true}));
}

TEST(ScriptRunner, QuitClosesTheGameAsTheWindowWould) {
  ScriptRun run;
  run.Play("quit");
  EXPECT_TRUE(run.world.quitRequested());
  // Quitting also takes the focus away, so components that react to losing focus get their chance
  // before the game closes.
  EXPECT_FALSE(run.world.focused());
}

TEST(ScriptRunner, SetPrefWritesThroughToTheStore) {
  ScriptRun run;
  run.Play("set-pref cash 250");
  // A second Prefs opened on the same file sees only what has reached the disk. The script neither
  // saves nor quits, so set-pref itself must have written the value.
  const engine::Prefs reread(run.world.prefs().file());
  EXPECT_EQ(reread.GetInt("cash"), 250);
}

TEST(ScriptRunner, ReportsTheLineOfTheCommandThatRuns) {
  ScriptRun run;
  const app::ParsedScript parsed = app::ParseScript("# wait a while\nwait 1\nquit");
  // Built directly instead of through Play, which would run the script to its end and hide the
  // line numbers in between.
  app::ScriptRunner runner(parsed.commands, run.world, run.pointer, run.host);
  // Line numbers start at 1, so 0 stands for no command having run yet.
  EXPECT_EQ(runner.line(), 0);
  EXPECT_EQ(runner.Advance(), ScriptState::Running);
  EXPECT_EQ(runner.line(), 2);
}

// Each check looks at the clips started after the one the check before it found, or since the
// script began.
TEST(ScriptClips, ExpectPlayedSeesTheClipsStartedSinceTheLastLook) {
  ScriptRun run;
  run.world.CreateObject("SoundEffects").AddComponent<furlong::sound::SoundEffects>();
  // Added before any script starts, so no later expect-played may find it; the second play below
  // asks for this very clip and must fail.
  run.world.playedClips().Add("sfx_coins");
  EXPECT_EQ(run.Play("click countButton\nexpect-played sfx_button").state, ScriptState::Finished);
  // A press sounds once a frame.
  run.world.Frame(app::kScriptFrameSeconds);
  // The earlier sfx_coins does not count, and the message names the clip that did start during
  // this script.
  EXPECT_EQ(run.Play("click countButton\nexpect-played sfx_coins").failure,
            "script line 2: expected clip 'sfx_coins' to have played, found 'sfx_button'");
  run.world.Frame(app::kScriptFrameSeconds);
  EXPECT_EQ(
      run.Play("click countButton\nexpect-played sfx_button\nexpect-played sfx_button").failure,
      "script line 3: expected clip 'sfx_button' to have played, found none played");
}

}  // namespace
