/*
 * Checks the scene description that WorldView makes from a running world: which horses are seen,
 * their gait, colours and fading, and what is culled. The race tests advance the world with Watch,
 * then take a snapshot with See and look horses up by the address of their body object. One test
 * asks for a single horse mounted in a leaderboard picture, and the last one follows the stable
 * from stall to stall.
 */
#include "app/world_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render.h"
#include "engine/ui_input.h"
#include "game/content_path.h"
#include "game/frontend/jockey_colors.h"
#include "game/roster/horse_colours.h"
#include "game/roster/roster_content.h"
#include "scenes/gameplay_scene_parts.h"
#include "tests/app/race_scene_fixture.h"
#include "tests/game/stable/stable_scene_fixture.h"
#include "tests/support/horse_record.h"

namespace {

using app::Gait;
using engine::Vec3;

// Drops alpha and returns a tuple, which has the ordering std::set needs as well as equality.
std::tuple<float, float, float> Rgb(engine::Color colour) {
  return {colour.r, colour.g, colour.b};
}

class RaceWorldView : public testing_support::RaceSceneFixture {
 protected:
  void Start() {
    ASSERT_EQ(pointer.Click(Part<engine::Button>("startRaceButton")),
              engine::ClickOutcome::Clicked);
  }
  // Runs the race for that long with the view watching every frame, as the window does.
  void Watch(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest whole number of frames, so a quotient that
    // lands just under an integer does not lose one.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      world.Frame(kFrame);
      view.See(world, engine::kCanvasSize);
    }
  }
  // Takes a snapshot without advancing the world. If there is no view the test is marked failed
  // and an empty scene is returned, so callers never dereference an empty optional.
  app::SceneView See() {
    auto scene = view.See(world, engine::kCanvasSize);
    EXPECT_TRUE(scene.has_value());
    return scene.value_or(app::SceneView{});
  }
  // Matches by address, not by name. The result points into scene.horses, so the scene must
  // outlive it; null means the horse is not drawn.
  const app::SeenHorse* SeenBody(const app::SceneView& scene, const engine::GameObject& body) {
    const auto found = std::ranges::find(scene.horses, &body, &app::SeenHorse::body);
    return found == scene.horses.end() ? nullptr : &*found;
  }

  app::WorldView view;
};

TEST_F(RaceWorldView, TheFieldGallopsOnTheCourseInItsSilks) {
  Start();
  Watch(3);
  const app::SceneView scene = See();
  ASSERT_EQ(scene.horses.size(), 8u);
  std::set<std::tuple<float, float, float>> silks;
  const engine::GameObject& playerBody =
      *Object("racerPlayer").FindChild("playerMaterialChanger")->FindChild("Body");
  for (const app::SeenHorse& horse : scene.horses) {
    // The player's horse of no skill, off at the meter's lowest speed, is still finding its
    // stride; the others are away.
    if (horse.body != &playerBody) {
      EXPECT_EQ(horse.pose.gait, Gait::Gallop);
    }
    EXPECT_TRUE(horse.pose.ridden);
    EXPECT_EQ(horse.alpha, 1);
    silks.insert(Rgb(app::ColourOf(scene.palettes[horse.palette], app::Look::Silks)));
  }
  // Riders may share silks, so this asks only for more than one colour among the eight.
  EXPECT_GT(silks.size(), 1u);
  // The player rides in the shop's first colour on a fresh install.
  const app::SeenHorse* player = SeenBody(scene, playerBody);
  ASSERT_NE(player, nullptr);
  EXPECT_NE(player->pose.gait, Gait::Stand);
  EXPECT_EQ(Rgb(app::ColourOf(scene.palettes[player->palette], app::Look::Silks)),
            Rgb(furlong::frontend::Palette(
                furlong::frontend::LoadJockeyColors(furlong::ContentFolder()))[0]));
  // The going, the rails and the grass around are drawn, and what lies behind is left out.
  EXPECT_GT(scene.opaque.size(), 8u * 20);
  EXPECT_GT(scene.culled, 0u);
}

TEST_F(RaceWorldView, BeforeTheStartTheHorsesStand) {
  Watch(0.5);
  const app::SceneView scene = See();
  ASSERT_FALSE(scene.horses.empty());
  for (const app::SeenHorse& horse : scene.horses) EXPECT_EQ(horse.pose.gait, Gait::Stand);
}

// A camera placed that far behind a horse, at the height of its back, looking at it.
TEST_F(RaceWorldView, AHorseNearTheCameraFadesAndOneAtTheCameraIsNotDrawn) {
  // With the scene's own cameras switched off, the probe added below is the one the view looks
  // through.
  world.ForEachObject([](engine::GameObject& object) {
    if (object.GetComponent<engine::Camera>()) object.SetActive(false);
  });
  engine::GameObject& body = *Object("racerAI[2]").FindChild("Body");
  auto& probe = world.ActiveScene()->CreateObject("probeCamera");
  scenes::gameplay_parts::AddRaceCamera(probe);
  // Facing the same way as the horse, a camera placed behind it looks at its back.
  probe.localRotation = body.WorldRotation();
  const auto placeBehind = [&](float metres) {
    // Forward is +z, so -metres along z, turned by the body's rotation, points behind the horse
    // whichever way it runs. The sum is in metres and is divided by kMetresPerPathUnit, because
    // positions are in path units.
    const Vec3 back = body.WorldRotation().Rotate({0, 0, -metres});
    probe.localPosition =
        body.WorldPosition() + (back + Vec3{0, 1.3f, 0}) * (1 / engine::kMetresPerPathUnit);
  };
  struct Case {
    float metres;
    bool drawn;
    bool faded;
  };
  // At 0.5 m the horse is left out, at 3.5 m it is drawn with alpha below 1, and at 8 m it is
  // fully opaque. No frame runs between the cases, so only the camera moves.
  for (const Case& c : {Case{0.5f, false, false}, Case{3.5f, true, true}, Case{8, true, false}}) {
    placeBehind(c.metres);
    const app::SceneView scene = See();
    const app::SeenHorse* seen = SeenBody(scene, body);
    ASSERT_EQ(seen != nullptr, c.drawn) << c.metres;
    if (!seen) continue;
    EXPECT_EQ(seen->alpha < 1, c.faded) << c.metres;
    // A faded horse shows up in the transparent list under a nonzero group; at full alpha no item
    // there has one.
    const bool grouped =
        std::ranges::any_of(scene.transparent, [](const auto& item) { return item.group != 0; });
    EXPECT_EQ(grouped, c.faded) << c.metres;
  }
}

TEST_F(RaceWorldView, TheLeaderboardsHorseStandsInItsPicture) {
  const engine::Renderer& body = *Object("playerLeaderBoardMaterialChanger")
                                      .FindChild("Body")
                                      ->GetComponent<engine::Renderer>();
  const engine::Rect picture = Part<engine::UiRect>("horseImage").Resolve(engine::kCanvasSize);
  // The mounted view takes its shape from the picture, not the canvas, and holds just this horse,
  // with no sky and nothing culled.
  const app::SceneView scene = view.SeeMounted(world, body, picture);
  EXPECT_FALSE(scene.sky);
  EXPECT_EQ(scene.culled, 0u);
  EXPECT_FLOAT_EQ(scene.aspect, picture.width / picture.height);
  ASSERT_EQ(scene.horses.size(), 1u);
  EXPECT_EQ(scene.horses[0].pose.gait, Gait::Stand);
}

class StableWorldView : public furlong::stable::StableSceneTest {};

TEST_F(StableWorldView, EachStallShowsItsHorseInItsOwnCoat) {
  OwnHorses({testing_support::HorseRecord("Bay Lad", {.texture1 = 0}),
             testing_support::HorseRecord("Grey Lass", {.texture1 = 6})});
  Open();
  app::WorldView view;
  // Uses EXPECT because the ASSERT macros return nothing and so cannot stand in a lambda that
  // returns a value.
  const auto coatInView = [&] {
    const auto scene = view.See(world, engine::kCanvasSize);
    EXPECT_TRUE(scene && scene->horses.size() == 1);
    const app::SeenHorse& horse = scene->horses.front();
    return Rgb(app::ColourOf(scene->palettes[horse.palette], app::Look::Coat));
  };
  const auto coats = furlong::roster::LoadCoats(furlong::ContentFolder());
  EXPECT_EQ(coatInView(), Rgb(coats[0].texture.color));
  ASSERT_EQ(pointer.Click(*Part<engine::Button>("stableNextHorseButton")),
            engine::ClickOutcome::Clicked);
  // Gives the world time to act on the click before the view is taken again. The second horse was
  // saved with texture1 = 6, hence coats[6].
  Seconds(0.2);
  EXPECT_EQ(coatInView(), Rgb(coats[6].texture.color));
}

}  // namespace
