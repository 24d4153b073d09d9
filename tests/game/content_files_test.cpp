/*
 * Checks the shipped JSON content files against the loaders that read them: each must load as it
 * is, and a spoiled copy must give an error that names the file and the entry at fault. One table
 * row per file holds the loader and the entries to spoil, and drives both the load test and the
 * parameterised fault tests. A fault test copies the content folder, changes one file in the copy
 * and compares the loader's error. The shipped files themselves are only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "game/content_path.h"
#include "game/derby/derby_content.h"
#include "game/frontend/daily_rewards_content.h"
#include "game/frontend/frontend_content.h"
#include "game/frontend/jockey_colors.h"
#include "game/race/race_content.h"
#include "game/roster/roster_content.h"
#include "game/services/add_ids.h"
#include "game/services/ads/ads_content.h"
#include "game/services/notifications/app_notifications.h"
#include "game/stable/stable_content.h"
#include "tests/support/temp_folder.h"

namespace furlong {
namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;

// One shipped content file, the loader that reads it, and one entry to spoil of each kind.
struct ContentFileCase {
  const char* file;
  // Must throw std::runtime_error when the file is refused; the loaded value is dropped.
  std::function<void(const Path& contentFolder)> load;
  // A member the file must hold; its entry is empty when every member may be left out.
  const char* required;
  // The same place written twice: `required` is a JSON pointer for editing the file, such as
  // /days/0/amount, and the entry is how the error writes it, days[0].amount.
  const char* requiredEntry;
  // A member given a value of the wrong kind, and what the error says it must be.
  const char* typed;
  Json wrongValue;
  const char* typedEntry;
  const char* mustBe;
  // An object inside the file that takes no member beyond its own; empty when there is none.
  const char* nested;
  const char* nestedEntry;
};

// GoogleTest finds this by argument lookup and prints the file name for a row instead of its raw
// bytes.
void PrintTo(const ContentFileCase& row, std::ostream* out) {
  *out << row.file;
}

// The data folder the service settings also read; it stays empty here.
const testing_support::TempFolder& NoLocalSettings() {
  // Static, so one folder serves every call and lives to the end of the run.
  static const testing_support::TempFolder folder;
  return folder;
}

const ContentFileCase kFiles[] = {
    {"ads.json", [](const Path& f) { services::LoadAdsContent(f); }, "/units/Big/GAString",
     "units.Big.GAString", "/units/Big/RefreshTime", "soon", "units.Big.RefreshTime",
     "a number above 0", "/units/Big", "units.Big"},
    {"coats.json", [](const Path& f) { roster::LoadCoats(f); }, "/horseTexture/0/shade",
     "horseTexture[0].shade", "/horseTexture/0/color", 7, "horseTexture[0].color",
     "a colour written #rrggbb", "/horseTexture/0", "horseTexture[0]"},
    {"daily_rewards.json", [](const Path& f) { frontend::LoadDailyRewardsContent(f); },
     "/days/0/amount", "days[0].amount", "/wheel/items/0/dropChance", "often",
     "wheel.items[0].dropChance", "a number from 0 up", "/wheel", "wheel"},
    {"derby.json",
     [](const Path& f) {
       // Two loaders share this file. The first to throw gives the verdict, so an error is seen
       // whichever of them finds it.
       derby::LoadDerbyTiers(f);
       derby::LoadDerbySelectionSettings(f);
     },
     "/tiers/0/races/0/trackLength", "tiers[0].races[0].trackLength", "/tiers/0/tierName", 4,
     "tiers[0].tierName", "a non-empty text", "/tiers/0/races/0", "tiers[0].races[0]"},
    {"frontend.json", [](const Path& f) { frontend::LoadFrontendContent(f); },
     "/mainMenu/privacyLink", "mainMenu.privacyLink", "/modeSelection/modes", Json::object(),
     "modeSelection.modes", "a list of exactly 3 entries", "/modeSelection/modes/2",
     "modeSelection.modes[2]"},
    {"horse_names.json", [](const Path& f) { roster::LoadHorseNames(f); }, "/surNames", "surNames",
     "/horseNames/0", 7, "horseNames[0]", "a non-empty text", "", ""},
    {"jockey_colors.json", [](const Path& f) { frontend::LoadJockeyColors(f); }, "/colors/0/price",
     "colors[0].price", "/colors/1/price", "free", "colors[1].price", "a whole number from 0 up",
     "/colors/0", "colors[0]"},
    {"notifications.json", [](const Path& f) { services::LoadAppNotifications(f); },
     "/Notifications", "Notifications", "/Notifications", "Ride today", "Notifications", "a list",
     "", ""},
    {"race.json", [](const Path& f) { race::LoadRaceContent(f); }, "/field/runOut", "field.runOut",
     "/courses/0/waypoints/1/0", "north", "courses[0].waypoints[1][0]", "a number", "/sensor",
     "sensor"},
    {"roster.json", [](const Path& f) { roster::LoadRosterSettings(f, "HorseStable"); },
     "/HorseStable/maxStudsForBreeding", "HorseStable.maxStudsForBreeding",
     "/Derby/maxHorsesInStore", true, "Derby.maxHorsesInStore", "a whole number from 0 up",
     "/Gameplay", "Gameplay"},
    // A data-folder copy overrides single members, so the shipped file may leave any out.
    {"services.json", [](const Path& f) { services::AddIds::Load(f, NoLocalSettings().Path()); },
     "/AppName", "", "/adNetwork/fillRate", "most", "adNetwork.fillRate", "a number from 0 to 1",
     "/adNetwork", "adNetwork"},
    {"stable.json", [](const Path& f) { stable::LoadStableContent(f); }, "/texts/foalBornCaption",
     "texts.foalBornCaption", "/stableSlotPrices/1", "cheap", "stableSlotPrices[1]",
     "a whole number from 0 up", "/texts", "texts"},
};

TEST(ContentFiles, EveryShippedFileHasARowAndLoads) {
  std::set<std::string> rows;
  for (const ContentFileCase& row : kFiles) {
    rows.insert(row.file);
    EXPECT_NO_THROW(row.load(ContentFolder())) << row.file;
  }
  std::set<std::string> shipped;
  for (const auto& entry : std::filesystem::directory_iterator(ContentFolder()))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      shipped.insert(entry.path().filename().string());
  // Fails both ways: for a shipped .json file without a row and for a row without a file. Sets
  // make the order of the folder listing irrelevant.
  EXPECT_EQ(rows, shipped);
}

// Copies of the shipped files, one of them changed, and the loader's verdict.
class ContentFileFaults : public ::testing::TestWithParam<ContentFileCase> {
 protected:
  ContentFileFaults() {
    // Copies all files at the top level, so those beside the spoiled one stay as shipped.
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder()))
      if (entry.is_regular_file())
        std::filesystem::copy_file(entry.path(), Folder() / entry.path().filename());
  }

  const Path& Folder() const { return _folder.Path(); }
  Path File() const { return Folder() / GetParam().file; }

  Json Shipped() const {
    // Reads the original and not the copy, so a test can start afresh after it has spoiled the
    // copy.
    return Json::parse(*engine::ReadFileBytes(ContentFolder() / GetParam().file));
  }

  // The loader's error; empty when it loads.
  std::string LoadError() const {
    // Only std::runtime_error counts as a verdict; another kind of exception escapes and fails the
    // test.
    try {
      GetParam().load(Folder());
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }
  std::string ErrorOfText(const std::string& text) const {
    // EXPECT and not ASSERT, as a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(engine::WriteFileAtomic(File(), text));
    return LoadError();
  }
  std::string ErrorOf(const Json& json) const { return ErrorOfText(json.dump()); }

  std::string Expected(const std::string& entry, const std::string& problem) const {
    return File().string() + ": " + entry + ": " + problem;
  }

 private:
  testing_support::TempFolder _folder;
};

TEST_P(ContentFileFaults, AMissingMemberIsNamed) {
  Json json = Shipped();
  const Json::json_pointer member(GetParam().required);
  // For /units/Big/GAString the parent is /units/Big and the back is GAString; a member at the top
  // has the root as its parent.
  json.at(member.parent_pointer()).erase(member.back());
  const std::string entry = GetParam().requiredEntry;
  // A row with no entry expects the file to load without the member.
  EXPECT_EQ(ErrorOf(json), entry.empty() ? "" : Expected(entry, "missing member"));
}

TEST_P(ContentFileFaults, AMemberOfTheWrongKindIsNamed) {
  Json json = Shipped();
  // at() throws if the path is gone from the shipped file, so a stale row fails here and does not
  // quietly add a member.
  json.at(Json::json_pointer(GetParam().typed)) = GetParam().wrongValue;
  EXPECT_EQ(ErrorOf(json),
            Expected(GetParam().typedEntry, std::string("must be ") + GetParam().mustBe));
}

TEST_P(ContentFileFaults, AnUnknownMemberIsNamedAtTheTopAndInside) {
  Json json = Shipped();
  json["bogus"] = 1;
  EXPECT_EQ(ErrorOf(json), Expected("bogus", "unknown member"));
  if (std::string(GetParam().nested).empty()) return;
  // Starts from the shipped file again, or the top-level member would still be there to be
  // reported.
  json = Shipped();
  json.at(Json::json_pointer(GetParam().nested))["bogus"] = "x";
  EXPECT_EQ(ErrorOf(json),
            Expected(std::string(GetParam().nestedEntry) + ".bogus", "unknown member"));
}

TEST_P(ContentFileFaults, AFileThatIsNoJsonObjectIsNamed) {
  const std::string file = File().string();
  std::string text = Shipped().dump();
  // Half the text has lost its closing brace, so it cannot parse. The byte depends on the file, so
  // only the start of the message is compared.
  text.resize(text.size() / 2);
  const std::string cut = ErrorOfText(text);
  EXPECT_TRUE(cut.starts_with(file + ": is not valid JSON (at byte ")) << cut;
  // 1e999 is well-formed JSON but too large for a double, which gets its own message.
  EXPECT_EQ(ErrorOfText(R"({"bogus": 1e999})"),
            file + ": is not valid JSON (a number is out of range)");
  EXPECT_EQ(ErrorOfText("[]"), file + ": must hold one JSON object");
  std::filesystem::remove(File());
  EXPECT_EQ(LoadError(), file + ": cannot be read");
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentFileFaults, ::testing::ValuesIn(kFiles),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           // GoogleTest takes only letters, digits and underscores in a test name,
                           // so daily_rewards.json becomes dailyrewards. The file name needs a
                           // dot, since resize throws on npos.
                           name.resize(name.find('.'));
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
}  // namespace furlong
