/*
 * Checks that the shipped frontend content loads, and that a damaged copy is refused with an error
 * naming the file and the entry. Each fault describes one edit; the fixture applies it to the
 * parsed JSON, writes the result to a temporary folder and returns the loader's message for
 * comparison.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "game/content_path.h"
#include "game/frontend/frontend_content.h"
#include "tests/support/temp_folder.h"

namespace furlong::frontend {
namespace {

using Json = nlohmann::json;

TEST(FrontendContent, TheShippedFileHasADerbyFirstAndMenuMusic) {
  const FrontendContent content = LoadFrontendContent(ContentFolder());
  ASSERT_EQ(content.modeSelection.modes.size(), kModeCount);
  EXPECT_EQ(content.modeSelection.modes[0].scene, "Derby");
  EXPECT_FALSE(content.splash.musicClips.empty());
  EXPECT_TRUE(content.mainMenu.rateusLink.starts_with("https://"));
}

// The shipped file with one change, and the entry the error must name.
struct Fault {
  // Doubles as the test name's suffix, so it has to be unique and made of letters, digits or
  // underscores.
  std::string name;
  Json::json_pointer where;
  Json value;
  // The loader's dotted spelling of the path: /modeSelection/modes/1/scene is reported as
  // modeSelection.modes[1].scene.
  std::string named;
  bool remove = false;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

class FrontendContentFaults : public ::testing::TestWithParam<Fault> {
 protected:
  std::string ErrorOf(const Fault& fault) {
    Json json = Json::parse(*engine::ReadFileBytes(ContentFolder() / "frontend.json"));
    // An array erases by number and an object by key, so the last part of the pointer is converted
    // for arrays: "/modeSelection/modes/2" erases element 2 and leaves two modes.
    if (Json& parent = json.at(fault.where.parent_pointer()); fault.remove && parent.is_array()) {
      parent.erase(std::stoul(fault.where.back()));
    } else if (fault.remove) {
      parent.erase(fault.where.back());
    } else {
      // Indexing by pointer creates a key that is absent, which is how the unknown entry
      // splash.volume gets in.
      json[fault.where] = fault.value;
    }
    // The loader takes a folder, so the copy must keep the name frontend.json; the shipped file
    // stays as it was.
    engine::WriteFileAtomic(folder.Path() / "frontend.json", json.dump());
    try {
      LoadFrontendContent(folder.Path());
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    // An empty result means that the load succeeded, and both searches in the test then fail.
    return "";
  }

  testing_support::TempFolder folder;
};

TEST_P(FrontendContentFaults, NameTheFileAndTheEntry) {
  const std::string error = ErrorOf(GetParam());
  EXPECT_NE(error.find("frontend.json"), std::string::npos) << error;
  // The colon after the entry pins the exact level: an error about modeSelection.modes does not
  // pass for one about modeSelection.
  EXPECT_NE(error.find("frontend.json: " + GetParam().named + ": "), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FrontendContentFaults,
    ::testing::Values(
        Fault{"MissingLink",
              Json::json_pointer("/mainMenu/privacyLink"),
              {},
              "mainMenu.privacyLink",
              true},
        Fault{"ScriptLink", Json::json_pointer("/mainMenu/rateusLink"), "javascript:alert(1)",
              "mainMenu.rateusLink"},
        Fault{"FileLink", Json::json_pointer("/mainMenu/moregamesLink"), "file:///etc/passwd",
              "mainMenu.moregamesLink"},
        Fault{"EmptyText", Json::json_pointer("/splash/title"), "", "splash.title"},
        Fault{"NumberForText", Json::json_pointer("/mainMenu/playHint"), 3, "mainMenu.playHint"},
        Fault{"UnknownEntry", Json::json_pointer("/splash/volume"), 1, "splash.volume"},
        Fault{"NoMusic", Json::json_pointer("/splash/musicClips"), Json::array(),
              "splash.musicClips"},
        Fault{"TwoModes",
              Json::json_pointer("/modeSelection/modes/2"),
              {},
              "modeSelection.modes",
              true},
        Fault{"ModeWithoutScene",
              Json::json_pointer("/modeSelection/modes/1/scene"),
              {},
              "modeSelection.modes[1].scene",
              true},
        Fault{"UnlockByAnUnknownFlag", Json::json_pointer("/modeSelection/modes/2/unlockedBy"),
              "cash", "modeSelection.modes[2].unlockedBy"},
        Fault{"SectionNotAnObject", Json::json_pointer("/modeSelection"), "modes",
              "modeSelection"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace furlong::frontend
