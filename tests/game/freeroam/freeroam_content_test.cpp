/*
 * Checks the readers of the free-roam content files, both on the files the game ships and on
 * altered copies. The altered copies start from a shipped file, change one part, and are written
 * to a temporary folder for the reader to load. That keeps the rest of the file valid, so a result
 * or an error can be traced to the changed part.
 */
#include "game/freeroam/freeroam_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/content_path.h"
#include "game/sound/sound_effect.h"
#include "tests/support/temp_folder.h"

namespace {

using furlong::freeroam::ReadCharacterContent;
using furlong::freeroam::ReadMeadowContent;
using Json = nlohmann::json;

std::filesystem::path Shipped(const char* name) {
  return furlong::ContentFolder() / "freeroam" / name;
}

TEST(FreeRoamContent, ShippedFilesLoadWithTheDefaultsTheControllerExpects) {
  const auto character = ReadCharacterContent(Shipped("character.json"));
  // The values are pinned exactly, so tuning one of them in the shipped file means changing it
  // here too.
  EXPECT_EQ(character.controller.jumpPower, 12);
  EXPECT_EQ(character.controller.gravityMultiplier, 2);
  EXPECT_EQ(character.controller.movingTurnSpeed, 360);
  EXPECT_EQ(character.swimming.FloatSpeed, 15);
  // The reader enforces this order as well: a capsule bottom of 0.1 is among the rejected cases
  // further down.
  EXPECT_GT(character.capsuleBottom, character.controller.groundCheckDistance);
  EXPECT_EQ(character.turnSpeed, 1.5f);
  const auto meadow = ReadMeadowContent(Shipped("meadow.json"));
  EXPECT_FALSE(meadow.props.empty());
  EXPECT_EQ(character.pathLine.time, 2);
  EXPECT_EQ(character.pathLine.alpha, 0.5f);
  EXPECT_EQ(character.pathLine.followSpeed, 5);
  EXPECT_EQ(character.steps.volume, 0.2f);
  EXPECT_EQ(character.steps.wait, 0.2f);
  EXPECT_EQ(character.steps.dustParticles, 30);
  EXPECT_EQ(character.steps.trackOffset, 0.0085f);
  EXPECT_EQ(character.follower.stoppingDistance, 2);
  EXPECT_EQ(character.follower.bones.size(), 4u);
  EXPECT_EQ(meadow.navigation.carvedLayers, std::vector<std::string>{"water"});
}

TEST(FreeRoamContent, EveryStepAndTrailSoundIsOneTheGameSynthesises) {
  const auto character = ReadCharacterContent(Shipped("character.json"));
  std::vector<std::string> clips{character.pathLine.trailClip};
  for (const auto* feet : {&character.steps.boots, &character.steps.hooves}) {
    // An empty list would add no clips and so pass the loop below unnoticed, hence the check here.
    EXPECT_FALSE(feet->clips.empty());
    EXPECT_FALSE(feet->waterClips.empty());
    clips.insert(clips.end(), feet->clips.begin(), feet->clips.end());
    clips.insert(clips.end(), feet->waterClips.begin(), feet->waterClips.end());
  }
  // Clips are matched by name against the names of the known effects, and a clip that matches none
  // is printed with the failure.
  for (const std::string& clip : clips)
    EXPECT_TRUE(std::ranges::any_of(furlong::sound::kAllSoundEffects, [&](auto effect) {
      return furlong::sound::ClipOf(effect) == clip;
    })) << clip;
}

// What the window draws a prop as: its "mesh", a box when it names none.
TEST(FreeRoamContent, APropsMeshIsItsOwnOrABox) {
  Json json = Json::parse(std::ifstream(Shipped("meadow.json")));
  // The library turns a braced list into an object when its elements are all pairs that begin with
  // a string, so each prop is an object while {4, 2, 18} stays an array. The crate leaves out
  // "mesh" to reach the default.
  json["props"] = Json::array(
      {{{"name", "tree"},
        {"mesh", "tree"},
        {"position", {4, 2, 18}},
        {"size", {0.5, 4, 0.5}},
        {"color", "#6b4a2b"}},
       {{"name", "crate"}, {"position", {0, 0.5, 0}}, {"size", {1, 1, 1}}, {"color", "#8b5a2b"}}});
  const testing_support::TempFolder folder;
  const auto path = folder.Path() / "meadow.json";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the reader opens the file.
  std::ofstream(path) << json.dump();
  const auto meadow = ReadMeadowContent(path);
  ASSERT_EQ(meadow.props.size(), 2u);
  EXPECT_EQ(meadow.props[0].mesh, "tree");
  EXPECT_EQ(meadow.props[1].mesh, "box");
}

TEST(FreeRoamContent, ErrorsNameTheFileAndTheEntry) {
  struct Case {
    const char* file;
    const char* pointer;
    Json value;
    const char* error;
  };
  // Some values have the wrong type, such as "high" for a number. Others are well formed but break
  // a rule between fields: a pond whose max of (0, 0) is not beyond its min, or a gate of 12 that
  // is not below the paddock's depth.
  const Case cases[] = {
      {"character.json", "/controller/jumpPower", "high",
       "controller.jumpPower: must be a number from 0 up"},
      {"character.json", "/capsule/bottom", 0.1, "capsule.bottom: must lie above the ground check"},
      {"character.json", "/states/0/swings/0", Json::array({"LeftLeg"}), "states[0].swings[0]"},
      {"meadow.json", "/props/0/color", "red", "props[0].color: must be a colour"},
      {"meadow.json", "/props/0/mesh", 3, "props[0].mesh"},
      {"meadow.json", "/pond/max", Json::array({0, 0}), "pond.max: must lie beyond min"},
      {"character.json", "/pathLine/textureMode", "wavy",
       "pathLine.textureMode: must be stretch, tile, distributePerSegment or repeatPerSegment"},
      {"character.json", "/steps/boots/soles", Json::object(), "steps.boots.soles: must name"},
      {"character.json", "/follower/capsule/bottom", 0.2,
       "follower.capsule.bottom: must lie above the ground check"},
      {"meadow.json", "/navigation/carvedLayers/0", "lava",
       "navigation.carvedLayers[0]: must be ground, pondBed or water"},
      {"meadow.json", "/paddock/gateWidth", 12, "paddock.gateWidth: must be below the depth"},
  };
  const testing_support::TempFolder folder;
  for (const Case& c : cases) {
    // Parsing the shipped file again for each case keeps the change of one case out of the next.
    Json json = Json::parse(std::ifstream(Shipped(c.file)));
    json[Json::json_pointer(c.pointer)] = c.value;
    // The copy keeps the shipped name, since the message is searched for it.
    const auto path = folder.Path() / c.file;
    std::ofstream(path) << json.dump();
    try {
      if (std::string(c.file) == "character.json")
        ReadCharacterContent(path);
      else
        ReadMeadowContent(path);
      // Reached only when the reader did not throw. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << c.pointer << " was accepted";
    } catch (const std::runtime_error& error) {
      // Only a runtime_error gets here. The JSON library's own exceptions do not derive from it,
      // so one that the reader let through would fail the test.
      const std::string message = error.what();
      EXPECT_NE(message.find(c.file), std::string::npos) << message;
      EXPECT_NE(message.find(c.error), std::string::npos) << message;
    }
  }
}

}  // namespace
