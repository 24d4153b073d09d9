/*
 * Checks the loading of race.json in three ways: the shipped file has the sizes the race relies
 * on, a file with one wrong entry is refused with a message naming that entry, and a well-formed
 * file with too short a course makes the Gameplay scene fail to load. The faulty files are made by
 * editing the shipped JSON in memory and saving it to a temporary folder, so the shipped content
 * is only read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "game/content_path.h"
#include "game/race/race_content.h"
#include "scenes/gameplay_scene.h"
#include "tests/support/temp_folder.h"

namespace furlong::race {
namespace {

TEST(RaceContentTest, TheShippedFileHoldsSevenOpponentsAndACourseForEveryRaceIndex) {
  const RaceContent content = LoadRaceContent(ContentFolder());
  EXPECT_EQ(content.opponentMaxStartingSpeeds.size(), kOpponentCount);
  EXPECT_EQ(content.firstRaceOpponentMaxStartingSpeeds.size(), kOpponentCount);
  EXPECT_EQ(content.opponentJockeyColors.size(), kOpponentCount);
  EXPECT_EQ(content.courses.size(), 3u);
  // The first race holds its meter at about 20, so that value has to lie strictly inside the range
  // the meter sweeps.
  EXPECT_LT(content.startupMeter.minStartingSpeed, 20);
  EXPECT_GT(content.startupMeter.maxStartingSpeed, 20);
}

// Edits one entry of the shipped file and expects the loader to name it.
class BrokenRaceContentTest : public ::testing::Test {
 protected:
  // Applies the edit to a fresh copy of the shipped file, loads the result and returns the
  // loader's message. An empty string means that the load succeeded, and the caller's search for
  // race.json then fails the case. Only std::runtime_error is caught; another type of exception
  // ends the test.
  std::string LoadError(const std::function<void(nlohmann::json&)>& edit) {
    std::ifstream in(ContentFolder() / "race.json");
    nlohmann::json json = nlohmann::json::parse(in);
    edit(json);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(folder.Path() / "race.json") << json.dump();
    try {
      LoadRaceContent(folder.Path());
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  testing_support::TempFolder folder;
};

TEST_F(BrokenRaceContentTest, NamesTheFaultyEntry) {
  struct Case {
    const char* fault;
    std::function<void(nlohmann::json&)> edit;
    const char* named;
  };
  const Case cases[] = {
      {"a missing tuning value", [](auto& j) { j["racers"].erase("speedMultiplier"); },
       "racers.speedMultiplier: missing member"},
      {"a zero rate", [](auto& j) { j["racers"]["staminaRecoveryRate"] = 0; },
       "racers.staminaRecoveryRate: must be a number above 0"},
      {"six opponents", [](auto& j) { j["racers"]["opponentMaxStartingSpeeds"].erase(0); },
       "racers.opponentMaxStartingSpeeds: must be a list of exactly 7 entries"},
      {"no first-race starts",
       [](auto& j) { j["racers"].erase("firstRaceOpponentMaxStartingSpeeds"); },
       "racers.firstRaceOpponentMaxStartingSpeeds: missing member"},
      {"a meter upside down", [](auto& j) { j["startupMeter"]["minStartingSpeed"] = 99; },
       "startupMeter: must have minStartingSpeed below maxStartingSpeed"},
      {"a lane outside the field", [](auto& j) { j["field"]["playerLane"] = 8; },
       "field.playerLane: must be a whole number from 0 below 8"},
      {"rails inside the field", [](auto& j) { j["field"]["railOffset"] = 0.1; },
       "field: must have its rails outside the outermost lanes"},
      {"a colour in words", [](auto& j) { j["jockeyColors"]["player"] = "red"; },
       "jockeyColors.player: must be a colour written #rrggbb"},
      {"a course of one point",
       [](auto& j) {
         // The inner list starts with a number, so nlohmann builds an array of arrays. A two-entry
         // inner list starting with a string would become an object member instead.
         j["courses"][1]["waypoints"] = {{0, 0}};
       },
       "courses[1].waypoints: must be a list of at least 2 entries"},
      {"a waypoint of three numbers",
       [](auto& j) {
         j["courses"][0]["waypoints"][1] = {0, 0, 1};
       },
       "courses[0].waypoints[1]: must be a list of exactly 2 entries"},
      {"an unknown entry", [](auto& j) { j["sensor"]["detectionDistanceUp"] = 1; },
       "sensor.detectionDistanceUp: unknown member"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.edit);
    EXPECT_NE(error.find("race.json"), std::string::npos) << c.fault;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.fault << ": " << error;
  }
}

TEST_F(BrokenRaceContentTest, ACourseTooShortForItsLongestRaceFailsTheScene) {
  std::ifstream in(ContentFolder() / "race.json");
  nlohmann::json json = nlohmann::json::parse(in);
  // The two points lie 20 units apart, which is the length the error below has to report.
  json["courses"][2]["waypoints"] = {{0, 0}, {0, 20}};
  std::ofstream(folder.Path() / "race.json") << json.dump();
  // The redirect below moves the whole content folder, so the other files are copied along; a
  // missing one could fail the load before the course length is checked.
  for (const char* file : {"derby.json", "roster.json", "horse_names.json", "coats.json"})
    std::filesystem::copy_file(ContentFolder() / file, folder.Path() / file);
  // Taken before the redirect so that the folder can be put back. The variable belongs to the
  // whole process, and later tests would otherwise load the shortened course.
  const std::string shipped = ContentFolder().string();
  setenv("FURLONG_CONTENT_DIR", folder.Path().c_str(), 1);
  testing_support::TempFolder data;
  engine::World world{engine::WorldSettings{.dataFolder = data.Path()}};
  world.RegisterScene("Gameplay", scenes::BuildGameplay);
  // A failed build does not throw out of this call; the world keeps the message for
  // sceneLoadError.
  world.LoadScene("Gameplay");
  setenv("FURLONG_CONTENT_DIR", shipped.c_str(), 1);
  EXPECT_NE(world.sceneLoadError().find("course \"Highland Sweep\" is 20"), std::string::npos)
      << world.sceneLoadError();
}

}  // namespace
}  // namespace furlong::race
