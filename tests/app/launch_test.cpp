/*
 * Starts the game through Launch with different options and checks that it yields either a running
 * Game or a Refusal holding an exit code and a message. Refusals covered are a data folder that
 * cannot be made, an unknown scene, absent content and an unusable script. On success the tests
 * look into the world for the opening scene, the parsed script and the seeded random source.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/launch.h"
#include "app/run_control.h"
#include "engine/log.h"
#include "game/content_path.h"
#include "game/scene_names.h"
#include "scenes/register_scenes.h"
#include "tests/support/temp_folder.h"

namespace {

using app::Game;
using app::Refusal;

class Launch : public testing::Test {
 protected:
  // The data folder lies inside the temporary one and does not exist before the first launch.
  // Launches within one test share it.
  std::variant<Game, Refusal> Start(app::Options options) {
    return app::Launch(options, folder.Path() / "data");
  }
  // Uses one fixed file name, so a second call in the same test would replace the first script.
  std::filesystem::path WriteScript(const std::string& text) {
    const auto file = folder.Path() / "run.script";
    std::ofstream(file) << text;
    return file;
  }

  engine::LogCapture log;
  testing_support::TempFolder folder;
};

TEST_F(Launch, RefusesADataFolderThatCannotBeCreated) {
  // A regular file cannot be a parent folder, so creation fails for any user, whereas permission
  // bits would not stop root.
  const auto blocker = folder.Path() / "file";
  std::ofstream(blocker) << "not a folder";
  const auto refusal = app::CheckDataFolder(blocker / "data");
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->exitCode, app::kExitRefused);
  EXPECT_EQ(refusal->message,
            "furlong: cannot write the data folder " + (blocker / "data").string());
}

TEST_F(Launch, AcceptsAndCreatesAWritableDataFolder) {
  // An empty result means accepted. Neither "new" nor "data" exists yet, so both levels have to be
  // created.
  EXPECT_FALSE(app::CheckDataFolder(folder.Path() / "new" / "data"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "new" / "data"));
}

TEST_F(Launch, StartsInTheSplashUnlessASceneIsNamed) {
  auto launched = Start({});
  ASSERT_TRUE(std::holds_alternative<Game>(launched));
  // Refers into the variant, which therefore has to be a named local that outlives it.
  const Game& game = std::get<Game>(launched);
  EXPECT_EQ(game.world->ActiveScene()->name(), furlong::scene::kSplash);
  EXPECT_FALSE(game.script);
}

TEST_F(Launch, RefusesAnUnknownScene) {
  app::Options options;
  options.scene = "Nowhere";
  const auto launched = Start(options);
  ASSERT_TRUE(std::holds_alternative<Refusal>(launched));
  EXPECT_EQ(std::get<Refusal>(launched).exitCode, app::kExitRefused);
  // Spells out the scene names in order, so adding, renaming or reordering a scene means changing
  // this text.
  EXPECT_EQ(std::get<Refusal>(launched).message,
            "furlong: there is no scene named 'Nowhere'; the scenes are Splash, MainMenu, "
            "ModeSelection, HorseStable, Derby, Gameplay, ControlsDemo, AdsTest, FreeRoam, "
            "FreeRoamMeadow");
}

TEST_F(Launch, EverySceneNameListedCanBeLoaded) {
  for (const std::string_view name : scenes::SceneNames()) {
    app::Options options;
    options.scene = std::string(name);
    EXPECT_TRUE(std::holds_alternative<Game>(Start(options))) << name;
  }
}

TEST_F(Launch, RefusesWhenTheContentCannotBeFound) {
  const auto missing = folder.Path() / "no-content";
  // Read before the variable is overridden, as the value is needed to put it back.
  const std::string shipped = furlong::ContentFolder().string();
  setenv("FURLONG_CONTENT_DIR", missing.c_str(), 1);
  const auto launched = Start({});
  // The environment belongs to the whole process, so later tests would lose their content without
  // this. It comes before the assertions because a failed ASSERT leaves the test at once.
  setenv("FURLONG_CONTENT_DIR", shipped.c_str(), 1);
  ASSERT_TRUE(std::holds_alternative<Refusal>(launched));
  EXPECT_EQ(std::get<Refusal>(launched).exitCode, app::kExitRefused);
  EXPECT_EQ(std::get<Refusal>(launched).message, "furlong: cannot find the game's content in " +
                                                     missing.string() +
                                                     "; set FURLONG_CONTENT_DIR to its folder");
}

TEST_F(Launch, RefusesAScriptThatCannotBeRead) {
  app::Options options;
  options.script = folder.Path() / "missing.script";
  const auto launched = Start(options);
  ASSERT_TRUE(std::holds_alternative<Refusal>(launched));
  EXPECT_EQ(std::get<Refusal>(launched).exitCode, app::kExitRefused);
  EXPECT_EQ(std::get<Refusal>(launched).message,
            "furlong: cannot read the script " + options.script->string());
}

TEST_F(Launch, RefusesAFolderGivenAsTheScript) {
  app::Options options;
  // On Linux a folder can be opened for reading and fails only when read, so a check that the file
  // opened would not be enough.
  options.script = folder.Path();
  const auto launched = Start(options);
  ASSERT_TRUE(std::holds_alternative<Refusal>(launched));
  EXPECT_EQ(std::get<Refusal>(launched).exitCode, app::kExitRefused);
}

TEST_F(Launch, AMalformedScriptFailsAtItsLineBeforeAnythingRuns) {
  app::Options options;
  options.script = WriteScript("wait 1\nclik countButton\n");
  const auto launched = Start(options);
  ASSERT_TRUE(std::holds_alternative<Refusal>(launched));
  EXPECT_EQ(std::get<Refusal>(launched).exitCode, app::kExitScriptFailed);
  EXPECT_EQ(std::get<Refusal>(launched).message,
            "script line 2: expected a command such as wait, click or expect-text, found 'clik'");
}

TEST_F(Launch, AReadableScriptComesWithTheGame) {
  app::Options options;
  options.script = WriteScript("wait 1\nquit\n");
  const auto launched = Start(options);
  ASSERT_TRUE(std::holds_alternative<Game>(launched));
  // Stops the test when there is no script, since the next line dereferences it.
  ASSERT_TRUE(std::get<Game>(launched).script);
  EXPECT_EQ(std::get<Game>(launched).script->size(), 2u);
}

TEST_F(Launch, TheSeedFlagSeedsTheRandomSource) {
  app::Options options;
  options.seed = 99;
  auto first = Start(options);
  const int draw = std::get<Game>(first).world->random().Range(0, 1'000'000);
  // Lets go of the first world before a second one opens on the same data folder.
  std::get<Game>(first).world.reset();
  auto second = Start(options);
  // With about a million possible values, two differently seeded sources would hardly agree by
  // chance.
  EXPECT_EQ(std::get<Game>(second).world->random().Range(0, 1'000'000), draw);
}

}  // namespace
