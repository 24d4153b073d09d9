/*
 * Checks the loaders of the derby ladder and of its screen settings, first on the shipped file and
 * then on faulty ones. The fault tests begin with a small valid file, apply a change, write the
 * result to a temporary folder and read the loader's error. That valid file must itself load, or
 * an error could come from something other than the change, so one test covers it alone. Both
 * loaders read the same derby.json.
 */
#include "game/derby/derby_content.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "game/content_path.h"
#include "game/progress/pref_keys.h"
#include "tests/support/temp_folder.h"

namespace furlong::derby {
namespace {

using Json = nlohmann::json;

TEST(DerbyContent, TheLadderHasFourTiersOfThreeRacesFromClassDToA) {
  const auto tiers = LoadDerbyTiers(ContentFolder());
  // Fatal, since the loop indexes `classes`, which has four names.
  ASSERT_EQ(tiers.size(), 4u);
  const char* classes[] = {"Class D", "Class C", "Class B", "Class A"};
  // Below the lowest allowed threshold, so a first tier at 0 passes the strict comparison.
  int32_t previousThreshold = -1;
  for (size_t t = 0; t < tiers.size(); ++t) {
    EXPECT_EQ(tiers[t].horseClassName, classes[t]);
    // The class id is the tier's place: 0 for Class D up to 3 for Class A.
    EXPECT_EQ(tiers[t].horseClassId, static_cast<int32_t>(t));
    EXPECT_GT(tiers[t].starsReqForUnlock, previousThreshold) << tiers[t].tierName;
    previousThreshold = tiers[t].starsReqForUnlock;
    ASSERT_EQ(tiers[t].races.size(), 3u) << tiers[t].tierName;
    for (const Race& race : tiers[t].races) {
      EXPECT_GT(race.raceRewards, 0) << race.race;
      EXPECT_GT(race.trackLength, 0) << race.race;
      // A race may open together with its tier but not at fewer stars.
      EXPECT_GE(race.starsReqForUnlock, tiers[t].starsReqForUnlock) << race.race;
      // Loading takes no saved progress into account, so a race starts as never finished and
      // without stars.
      EXPECT_EQ(race.racePosition, progress::kNeverFinished);
      EXPECT_EQ(race.starsGained, 0);
    }
  }
  EXPECT_EQ(tiers[0].races[0].starsReqForUnlock, 0) << "the first race must be open at once";
  EXPECT_GT(LoadDerbySelectionSettings(ContentFolder()).panelChangeLoadingSeconds, 0);
}

// A file that loads, for each fault to start from.
Json ValidFile() {
  // Two races in one tier, so a fault can be put on the second entry and the index in the error
  // checked.
  return Json::parse(R"({
    "tiers": [{
      "tierName": "Tier D", "horseClassName": "Class D", "horseClassId": 0,
      "starsReqForUnlock": 0,
      "races": [
        {"race": "R1", "distance": "1000 m", "starsReqForUnlock": 0, "raceRewards": 500,
         "trackLength": 1000},
        {"race": "R2", "distance": "1200 m", "starsReqForUnlock": 2, "raceRewards": 700,
         "trackLength": 1200}
      ]
    }],
    "selectionScreen": {"panelChangeLoadingSeconds": 0.3, "pointers": {
      "firstPlay": "Pick", "secondRace": "Open", "thirdRace": "More", "goToStable": "Stable",
      "lockedRace": "Needs {stars} from {race}"}}
  })");
}

class DerbyContentFaults : public ::testing::Test {
 protected:
  // What the loader says of the valid file after the change; empty when it loads.
  std::string FaultOf(const std::function<void(Json&)>& change,
                      const std::function<void(const std::filesystem::path&)>& load) {
    // A fresh file per call keeps one row's change out of the next.
    Json file = ValidFile();
    change(file);
    engine::WriteFileAtomic(File(), file.dump());
    try {
      load(folder.Path());
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }
  std::filesystem::path File() const { return folder.Path() / "derby.json"; }

  testing_support::TempFolder folder;
};

TEST_F(DerbyContentFaults, TheValidFileLoads) {
  EXPECT_EQ(FaultOf([](Json&) {}, [](const auto& folder) { LoadDerbyTiers(folder); }), "");
  // FaultOf leaves its file in the folder, so the loaders can be called on it directly.
  const auto tiers = LoadDerbyTiers(folder.Path());
  ASSERT_EQ(tiers.size(), 1u);
  ASSERT_EQ(tiers[0].races.size(), 2u);
  EXPECT_EQ(tiers[0].races[1].race, "R2");
  EXPECT_EQ(tiers[0].races[1].distance, "1200 m");
  EXPECT_EQ(tiers[0].races[1].starsReqForUnlock, 2);
  EXPECT_EQ(tiers[0].races[1].raceRewards, 700);
  EXPECT_FLOAT_EQ(tiers[0].races[1].trackLength, 1200);
  const auto settings = LoadDerbySelectionSettings(folder.Path());
  EXPECT_DOUBLE_EQ(settings.panelChangeLoadingSeconds, 0.3);
  EXPECT_EQ(settings.pointers.secondRace, "Open");
  EXPECT_EQ(settings.pointers.lockedRace, "Needs {stars} from {race}");
}

TEST_F(DerbyContentFaults, EachFaultNamesTheFileAndTheEntry) {
  struct Row {
    std::function<void(Json&)> change;
    std::string fault;
  };
  // The return type is spelled out: without Json& the lambda would return a copy and the change
  // would be lost on it.
  const auto tier = [](Json& file) -> Json& { return file["tiers"][0]; };
  const auto race = [&](Json& file, size_t i) -> Json& { return tier(file)["races"][i]; };
  // The rows capture `tier` and `race` by reference, so both helpers must outlive the table.
  const Row rows[] = {
      {[](Json& f) { f["tiers"] = Json::array(); }, "tiers: must be a list of at least one entry"},
      {[](Json& f) { f.erase("tiers"); }, "tiers: missing member"},
      {[](Json& f) { f["ladder"] = 1; }, "ladder: unknown member"},
      {[&](Json& f) { tier(f)["tierName"] = ""; }, "tiers[0].tierName: must be a non-empty text"},
      {[&](Json& f) { tier(f)["starsReqForUnlock"] = -3; },
       "tiers[0].starsReqForUnlock: must be a whole number from 0 up"},
      {[&](Json& f) { tier(f)["races"] = Json::array(); },
       "tiers[0].races: must be a list of at least one entry"},
      {[&](Json& f) { race(f, 1)["trackLength"] = -4; },
       "tiers[0].races[1].trackLength: must be a number above 0"},
      {[&](Json& f) { race(f, 1)["raceRewards"] = 2.5; },
       "tiers[0].races[1].raceRewards: must be a whole number from 0 up"},
      {[&](Json& f) { race(f, 0)["prize"] = 3; }, "tiers[0].races[0].prize: unknown member"},
      {[&](Json& f) { race(f, 0).erase("distance"); },
       "tiers[0].races[0].distance: missing member"},
      {[&](Json& f) { race(f, 1)["race"] = "R1"; },
       "tiers[0]: repeats the race status key \"Tier DR1pos\""},
      // Names run together without a separator, so different names can still meet.
      {[&](Json& f) {
         // A copy of the whole tier, renamed: "Tier DR" + "1" + "pos" gives the same text as "Tier
         // D" + "R1" + "pos". Its other race becomes "Tier DRR2pos" and meets nothing. The error
         // names the later tier, the one that repeats the key.
         Json other = tier(f);
         other["tierName"] = "Tier DR";
         other["races"][0]["race"] = "1";
         f["tiers"].push_back(other);
       },
       "tiers[1]: repeats the race status key \"Tier DR1pos\""},
  };
  for (const Row& row : rows) {
    const std::string fault =
        FaultOf(row.change, [](const auto& folder) { LoadDerbyTiers(folder); });
    // The path must come first; the rest is searched for, so text around it does not matter.
    EXPECT_TRUE(fault.starts_with(File().string() + ": ")) << fault;
    EXPECT_NE(fault.find(row.fault), std::string::npos)
        << "expected '" << row.fault << "' in '" << fault << "'";
  }
}

TEST_F(DerbyContentFaults, TheScreenSettingsAreChecked) {
  const auto loadSettings = [](const auto& folder) { LoadDerbySelectionSettings(folder); };
  // Zero is the nearest value outside the range, which shows that the bound itself is refused.
  EXPECT_NE(
      FaultOf([](Json& f) { f["selectionScreen"]["panelChangeLoadingSeconds"] = 0; }, loadSettings)
          .find("selectionScreen.panelChangeLoadingSeconds: must be a number above 0"),
      std::string::npos);
  EXPECT_NE(FaultOf([](Json& f) { f.erase("selectionScreen"); }, loadSettings)
                .find("selectionScreen: missing member"),
            std::string::npos);
  // A locked race's pointer that cannot say what opens it would not tell the truth.
  for (const char* text : {"Needs {stars} stars", "Win {race}"})
    EXPECT_NE(FaultOf([&](Json& f) { f["selectionScreen"]["pointers"]["lockedRace"] = text; },
                      loadSettings)
                  .find("selectionScreen.pointers.lockedRace: must hold {"),
              std::string::npos)
        << text;
}

TEST_F(DerbyContentFaults, AMissingFileIsNamed) {
  // FaultOf would write the file first, so the loader is called here by hand. Running the lambda
  // at once lets `fault` be const.
  const std::string fault = [&] {
    try {
      LoadDerbyTiers(folder.Path());
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string();
  }();
  EXPECT_EQ(fault, File().string() + ": cannot be read");
}

}  // namespace
}  // namespace furlong::derby
