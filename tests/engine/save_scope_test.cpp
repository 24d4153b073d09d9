/*
 * Checks that a SaveScope ties preferences and other files into one save, and what the player
 * meets when that save fails. The scope commits in its destructor, so the tests put it in a block
 * and look at the disk after the brace. A failed commit restores the preferences in memory and
 * shows a panel, whose OK button hides it and leaves the scene rebuilt from saved data.
 */
#include "engine/save_scope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/detail/save_failure_panel.h"
#include "engine/files.h"
#include "engine/save_journal.h"
#include "engine/ui.h"
#include "engine/ui_input.h"
#include "tests/engine/world_fixture.h"

namespace {

namespace fs = std::filesystem;

class SaveScopeTest : public WorldTest {
 protected:
  fs::path File(const std::string& name) const { return folder.Path() / name; }
  // A folder where the journal goes makes every commit of more than one file fail.
  void BlockTheJournal() const {
    fs::create_directories(File(std::string(engine::SaveJournal::kFileName)));
  }
  std::string Disk(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Null until a save has failed. After OK the panel is still found but inactive, so tests check
  // activeInHierarchy as well as the pointer.
  engine::GameObject* Panel() {
    return world.persistentScene().Find(engine::detail::kSaveFailedPanelName);
  }
};

TEST_F(SaveScopeTest, PreferencesAndFilesOfOneActionLandTogether) {
  {
    // Needs a name: an unnamed temporary would end, and commit, on this very line.
    const engine::SaveScope save(world);
    world.prefs().SetInt("cash", 40);
    engine::WriteFileAtomic(File("horse.txt"), "horse");
    EXPECT_EQ(Disk("prefs.json"), "");
    EXPECT_EQ(Disk("horse.txt"), "");
  }
  EXPECT_EQ(Disk("prefs.json"), "{\n \"cash\": 40\n}\n");
  EXPECT_EQ(Disk("horse.txt"), "horse");
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(SaveScopeTest, AFailedSaveUndoesThePreferencesAndShowsThePanelUntilOk) {
  int builds = 0;
  world.RegisterScene("Stable", [&](engine::Scene&) { ++builds; });
  world.LoadScene("Stable");
  // Saved while the journal path is still free, which makes 100 the value that the failed change
  // to 60 falls back to.
  world.prefs().SetInt("cash", 100);
  BlockTheJournal();
  {
    const engine::SaveScope save(world);
    world.prefs().SetInt("cash", 60);
    engine::WriteFileAtomic(File("horse.txt"), "horse");
  }
  EXPECT_EQ(world.prefs().GetInt("cash"), 100);
  EXPECT_FALSE(fs::exists(File("horse.txt")));
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->activeInHierarchy());

  auto* ok =
      world.FindObject(engine::detail::kSaveFailedOkButtonName)->GetComponent<engine::Button>();
  ASSERT_EQ(pointer.Click(*ok), engine::ClickOutcome::Clicked);
  Frames(1);
  EXPECT_FALSE(Panel()->activeInHierarchy());
  // One build comes from LoadScene, the other from the failed save.
  EXPECT_EQ(builds, 2) << "the scene is built again from what was saved";
}

TEST_F(SaveScopeTest, ALoneWriteThatFailsAlsoUndoesItsValueAndShowsThePanel) {
  // A folder in the place of the preferences file makes even a write without a scope fail. No
  // value was saved before, so the key reads as 0 again.
  fs::create_directories(world.prefs().file());
  world.prefs().SetInt("cash", 5);
  EXPECT_EQ(world.prefs().GetInt("cash"), 0);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->activeInHierarchy());
}

}  // namespace
