/*
 * Checks how mission content is read from JSON and built into the free-roam scene. One test reads
 * the shipped file directly and compares its values and the operation names. Another writes an
 * altered copy to a temporary folder, builds the meadow and its missions from it, and reads the
 * error that the scene load leaves in the world. The last loads the full free-roam scene and
 * follows the first-visit fly-over through the skip button and a second load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/content_path.h"
#include "game/freeroam/controller_input_manager.h"
#include "game/freeroam/mission_wiring.h"
#include "game/freeroam/missions_content.h"
#include "scenes/free_roam_scene.h"
#include "scenes/free_roam_scene_missions.h"
#include "tests/game/freeroam/mission_fixture.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/temp_folder.h"

namespace freeroam_test {
namespace {

using Json = nlohmann::json;

std::filesystem::path ShippedMissions() {
  return furlong::ContentFolder() / "freeroam" / "missions.json";
}

TEST(MissionsContent, TheShippedFileHoldsFourMissionsOverTheWiringVocabulary) {
  const auto missions = furlong::freeroam::ReadMissionsContent(ShippedMissions());
  ASSERT_EQ(missions.activities.size(), 4u);
  EXPECT_EQ(missions.activities[0].cash, 100);
  EXPECT_EQ(missions.people[0].characterName, "Ramón");
  EXPECT_EQ(missions.dialogues[0].lines.size(), 3u);
  const auto names = furlong::freeroam::OperationNames();
  // Looks only for these names, so further operations in the list do not fail the test. The
  // spelling has to match the list exactly, as with NexActivityUnlock.
  for (const char* op : {"TriggerDialogue", "ActivityComplete", "AssignEvents", "TriggerEvent",
                         "Play", "Fade", "Show", "Hide", "Focus", "NexActivityUnlock"})
    EXPECT_NE(std::find(names.begin(), names.end(), op), names.end()) << op;
}

class MissionsBuildTest : public testing_support::SceneFixture {
 protected:
  // The scene error of building the missions from the shipped file with one value changed.
  std::string BuildError(const char* pointer, const Json& value) {
    Json json = Json::parse(std::ifstream(ShippedMissions()));
    // Writing through a JSON pointer creates a member that is not there yet, which is how the
    // reward case adds a key the reader does not know.
    json[Json::json_pointer(pointer)] = value;
    const auto path = folder.Path() / "missions.json";
    // The unnamed stream closes at the end of the statement, so the whole text is written before
    // the scene load reads it.
    std::ofstream(path) << json.dump();
    world.RegisterScene("Missions", [path](engine::Scene& scene) {
      scenes::BuildFreeRoamMeadow(scene);
      scenes::BuildMeadowMissions(scene, path);
    });
    world.LoadScene("Missions");
    return world.sceneLoadError();
  }
};

TEST_F(MissionsBuildTest, AFaultyEntryFailsTheBuildNamingTheFileAndTheEntry) {
  struct Case {
    const char* pointer;
    Json value;
    const char* error;
  };
  // An object called 'groom' exists, so the cases that use it fail for other reasons: it lacks a
  // DialogueTrigger, Focus takes no object, and a spot may not reuse its name. The countdown case
  // leaves out arg, so its error names a member that is not in the JSON.
  const Case cases[] = {
      {"/activities/0/onInit/0/do", "Teleport",
       "activities[0].onInit[0].do: unknown operation 'Teleport'"},
      {"/activities/0/onInit/0/on", "stableDoor",
       "activities[0].onInit[0].on: no object named 'stableDoor'"},
      {"/triggers/0/onButton/0/on", "groom",
       "triggers[0].onButton[0].on: 'groom' has no DialogueTrigger"},
      {"/countdowns/1/onDone/0", Json{{"do", "TriggerEvent"}, {"on", "farrierCue"}},
       "countdowns[1].onDone[0].arg: must be a number"},
      {"/cutscenes/0/onStart/0", Json{{"do", "Focus"}, {"on", "groom"}, {"arg", 1}},
       "cutscenes[0].onStart[0].on: must be left out"},
      {"/dialogues/0/speaker", "stableCat", "dialogues[0].speaker: no object named 'stableCat'"},
      {"/spots/0/name", "groom", "two objects are named 'groom'"},
      {"/activities/0/reward", 5, "activities[0].reward: unknown member"},
  };
  for (const Case& c : cases) {
    const std::string error = BuildError(c.pointer, c.value);
    // The two parts are searched for separately, so the temporary folder's path in front of the
    // file name does not matter.
    EXPECT_NE(error.find("missions.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

class FirstVisitTest : public MissionFixture {
 protected:
  // Does not call the fixture's own SetUp, so nothing that one prepares applies here.
  void SetUp() override {
    scenes::RegisterAllScenes(world);
    world.LoadScene(furlong::scene::kFreeRoam);
    Seconds(2.5);
  }
};

TEST_F(FirstVisitTest, TheFirstVisitFliesOverTheMeadowUntilSkippedAndOnlyOnce) {
  // The visit is already saved while the fly-over still runs, so a player who leaves halfway does
  // not see it again.
  EXPECT_EQ(Pref(furlong::progress::kFreeRoamVisited), 1);
  EXPECT_TRUE(Shown("introFlyOver"));
  EXPECT_TRUE(Shown("flyOverCamera"));
  EXPECT_FALSE(furlong::freeroam::GameManager::Instance()->Controller->CanControl);
  EXPECT_EQ(TextOf("cutsceneCaption"), "Welcome to the meadow");
  ASSERT_EQ(Click("skipButton"), engine::ClickOutcome::Clicked);
  Seconds(0.2);
  EXPECT_FALSE(Shown("introFlyOver"));
  EXPECT_FALSE(Shown("flyOverCamera"));
  EXPECT_TRUE(furlong::freeroam::GameManager::Instance()->Controller->CanControl);
  world.LoadScene(furlong::scene::kFreeRoam);
  // Waits as long as SetUp does, so the fly-over cannot be missing merely because the test looked
  // too early.
  Seconds(2.5);
  EXPECT_FALSE(Shown("introFlyOver"));
}

}  // namespace
}  // namespace freeroam_test
