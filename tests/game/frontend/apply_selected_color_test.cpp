/*
 * Checks that jockeys are painted in the right colour. ApplySelectedColor takes an index into its
 * palette, from the saved preference for the player or from the world's random source for computer
 * riders, and paints its renderers once a frame runs. The fixture gives two renderers one shared
 * material to show that painting does not spill over to other models. Further tests seat a jockey
 * on a horse and look at the one on the derby's horse card.
 */
#include "game/frontend/apply_selected_color.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/frontend/jockey_colors.h"
#include "game/progress/pref_keys.h"
#include "tests/game/derby/derby_scene_fixture.h"
#include "tests/support/temp_folder.h"

namespace furlong::frontend {
namespace {

using progress::kCurrentPlayerColor;

const std::vector<engine::Color> kPalette{
    {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};

// A jockey model of two renderers that start from one shared material.
class ApplySelectedColorTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  // Grey is not in the palette, so a part that was not painted can be told from one that was.
  ApplySelectedColorTest() { shared->color = {0.5f, 0.5f, 0.5f, 1}; }

  // The component is filled after it has been added, which is in time because the painting waits
  // for the first frame. Tests may change it further until they call Frame.
  ApplySelectedColor& Jockey(bool applyRandom) {
    auto& paint = world.CreateObject("jockey").AddComponent<ApplySelectedColor>();
    for (const char* part : {"silks", "cap"}) {
      auto& renderer =
          world.CreateObject(part, &paint.gameObject()).AddComponent<engine::Renderer>();
      renderer.sharedMaterials = {shared};
      paint.meshes.emplace_back(renderer);
    }
    paint.colors = kPalette;
    paint.applyRandom = applyRandom;
    return paint;
  }

  std::vector<engine::Color> Painted(const ApplySelectedColor& paint) const {
    std::vector<engine::Color> colours;
    // Reads through each renderer and not from the shared material, so a part that was left out
    // shows up as a wrong entry.
    for (const auto& mesh : paint.meshes) colours.push_back(mesh->material()->color);
    return colours;
  }

  // The order of the members matters: the world is built with this folder's path and is destroyed
  // before the folder and the log capture, so both are there for its whole life.
  testing_support::TempFolder folder;
  engine::LogCapture log;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
};

TEST_F(ApplySelectedColorTest, PaintsEachRendererInTheSavedColourOnItsOwnMaterial) {
  progress::Write(world.prefs(), kCurrentPlayerColor, 3);
  auto& paint = Jockey(false);
  world.Frame(kFrame);
  EXPECT_EQ(Painted(paint), std::vector<engine::Color>(2, kPalette[3]));
  EXPECT_EQ(shared->color, (engine::Color{0.5f, 0.5f, 0.5f, 1})) << "other models keep theirs";
}

class ApplySelectedColorOutOfRange : public ApplySelectedColorTest,
                                     public ::testing::WithParamInterface<int32_t> {};

TEST_P(ApplySelectedColorOutOfRange, ASavedIndexOutsideThePaletteWearsTheFirstColour) {
  progress::Write(world.prefs(), kCurrentPlayerColor, GetParam());
  auto& paint = Jockey(false);
  world.Frame(kFrame);
  EXPECT_EQ(Painted(paint), std::vector<engine::Color>(2, kPalette[0]));
}

// The palette has five colours, so 5 is the first index past its end, 99 lies far beyond it and -1
// before its start.
INSTANTIATE_TEST_SUITE_P(Indices, ApplySelectedColorOutOfRange, ::testing::Values(-1, 5, 99));

TEST_F(ApplySelectedColorTest, AComputerRiderTakesItsColourFromTheRandomSource) {
  progress::Write(world.prefs(), kCurrentPlayerColor, 1);
  // Neither number equals the saved index of 1, so a rider that used the player's colour would be
  // noticed.
  world.random().ScriptInts({4, 2});
  auto& first = Jockey(true);
  auto& second = Jockey(true);
  world.Frame(kFrame);
  EXPECT_EQ(Painted(first), std::vector<engine::Color>(2, kPalette[4]));
  EXPECT_EQ(Painted(second), std::vector<engine::Color>(2, kPalette[2]));
  // Two numbers served two riders with two renderers each, so the draw is made once per rider and
  // not once per part.
  EXPECT_EQ(world.random().ScriptedLeft(), 0u);
}

TEST_F(ApplySelectedColorTest, AJockeyWithoutAPaletteStaysAsItIsAndSaysSo) {
  auto& paint = Jockey(false);
  // Emptied before the first frame, so the component meets no colours when it comes to paint.
  paint.colors.clear();
  world.Frame(kFrame);
  EXPECT_EQ(Painted(paint), std::vector<engine::Color>(2, shared->color));
  EXPECT_TRUE(log.ContainsFragment("ApplySelectedColor: no colours"));
}

TEST_F(ApplySelectedColorTest, AddJockeySeatsAPaintedJockeyOnTheHorseModel) {
  auto& horse = world.CreateObject("horse");
  auto& paint = AddJockey(horse.scene(), horse, kPalette, false);
  // The name is made from the horse's own, here "horse" followed by "Jockey".
  EXPECT_EQ(paint.gameObject().name, "horseJockey");
  EXPECT_EQ(paint.gameObject().parent(), &horse);
  ASSERT_EQ(paint.meshes.size(), 1u);
  EXPECT_EQ(paint.meshes[0]->mesh, engine::kJockeyMesh);
  EXPECT_EQ(paint.colors, kPalette);
}

// The derby's horse card shows the player's jockey in the saved colour.
class DerbyJockeyTest : public derby::DerbySceneTest {};

TEST_F(DerbyJockeyTest, TheHorseCardsJockeyWearsTheSavedColour) {
  const auto palette = Palette(LoadJockeyColors(ContentFolder()));
  // Index 5 is used below, so the shipped palette needs at least six colours.
  ASSERT_GT(palette.size(), 5u);
  // The colour and the owned horse are saved before the visit, so the scene finds them when it is
  // built.
  world.prefs().SetInt(kCurrentPlayerColor.name, 5);
  Own({testing_support::HorseRecord("Silk Road")});
  Visit();
  Click("raceButtons[0]");
  Click("playButton");
  ASSERT_TRUE(Shown("horseMaterialJockey"));
  const auto& jockey = Part<engine::Renderer>("horseMaterialJockey");
  EXPECT_EQ(jockey.mesh, engine::kJockeyMesh);
  // Stops the test on an empty material, which the next line would otherwise dereference.
  ASSERT_TRUE(jockey.sharedMaterials.front());
  EXPECT_EQ(jockey.sharedMaterials.front()->color, palette[5]);
}

}  // namespace
}  // namespace furlong::frontend
