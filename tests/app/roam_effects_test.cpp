/*
 * Checks what the free-roam view draws for the horse, footsteps, splashes and guide line, then
 * checks on its own the ribbon mesh built for a line. The world tests play some seconds, take a
 * scene from the view and look for draw items by tint and place, comparing them with the live
 * particles and objects they stand for. One view object serves a whole test, since it carries what
 * it learned in one frame to the next. The ribbon tests start from one simple line along x, so
 * widths, colours and normals can be worked out by hand.
 */
#include "app/roam_effects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/world_view.h"
#include "engine/line_renderer.h"
#include "game/freeroam/path_manager.h"
#include "game/freeroam/steps_manager.h"
#include "scenes/free_roam_look.h"
#include "scenes/ui_kit_theme.h"
#include "tests/game/freeroam/freeroam_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;
using furlong::freeroam::PathManager;
using furlong::freeroam::StepsManager;

// Alpha is not compared: marks fade and the guide line is see-through, so an item is found by its
// colour and its opacity is checked apart.
bool SameColour(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

// Returns copies, so the result stays usable after the scene it came from is replaced.
std::vector<app::DrawItem> Tinted(const std::vector<app::DrawItem>& items, Color colour) {
  std::vector<app::DrawItem> found;
  std::ranges::copy_if(items, std::back_inserter(found),
                       [&](const app::DrawItem& item) { return SameColour(item.tint, colour); });
  return found;
}

Vec3 At(const app::DrawItem& item) {
  return item.model.TransformPoint({});
}

class RoamEffectsTest : public freeroam_test::FreeRoamFixture {
 protected:
  app::SceneView See() {
    auto scene = view.See(world, engine::kCanvasSize);
    EXPECT_TRUE(scene.has_value());
    return scene.value_or(app::SceneView{});
  }
  engine::GameObject& Horse() const { return *world.FindObject("followerHorse"); }
  StepsManager& Boots() const { return *Player().GetComponent<StepsManager>(); }
  StepsManager& Hooves() const { return *Horse().GetComponent<StepsManager>(); }
  // The live particles of one kind of mark, the player's and the horse's together.
  size_t Live(engine::Ref<engine::ParticleSystem> StepsManager::*marks) const {
    // The argument is a pointer to a member, so &StepsManager::Tracks counts tracks and
    // &StepsManager::Dust counts dust; a system that is not set adds nothing.
    size_t count = 0;
    for (const StepsManager* steps : {&Boots(), &Hooves()})
      if (const engine::ParticleSystem* system = (steps->*marks).get())
        count += system->particles().size();
    return count;
  }
  // The items that stand where the point is.
  static std::vector<app::DrawItem> Near(const std::vector<app::DrawItem>& items, Vec3 point,
                                         float within) {
    std::vector<app::DrawItem> found;
    std::ranges::copy_if(items, std::back_inserter(found), [&](const app::DrawItem& item) {
      return (At(item) - point).Length() < within;
    });
    return found;
  }
  PathManager& Guide() const { return *PathManager::Instance(); }
  // The seen horse whose body is the follower's.
  const app::SeenHorse* SeenFollower(const app::SceneView& scene) const {
    // The body sits two levels below the follower object, so its grandparent is compared; a body
    // with a shorter chain of parents is passed over. The result points into the scene given.
    for (const app::SeenHorse& horse : scene.horses)
      if (horse.body->parent() && horse.body->parent()->parent() == &Horse()) return &horse;
    return nullptr;
  }
  void Walk(float seconds) {
    In().SetAxis("Vertical", 1);
    Seconds(seconds);
    In().SetAxis("Vertical", 0);
  }

  app::WorldView view;
};

TEST_F(RoamEffectsTest, TheFollowerWalksInItsCoatWithItsShadowAndStandsOnceThePlayerStops) {
  Walk(4);
  See();  // the view learns the horse's pace from one frame to the next
  Seconds(0.3);
  app::SceneView scene = See();
  const app::SeenHorse* walking = SeenFollower(scene);
  ASSERT_NE(walking, nullptr);
  EXPECT_NE(walking->pose.gait, app::Gait::Stand);
  const auto* body = walking->body->GetComponent<engine::Renderer>();
  EXPECT_EQ(scene.palettes.at(walking->palette), app::DressOf(*body, world.textures()).palette);
  const Vec3 feet = walking->body->WorldPosition();
  const auto shadows = Tinted(scene.transparent, scenes::ui::theme::kShadow);
  EXPECT_TRUE(std::ranges::any_of(shadows, [&](const app::DrawItem& shadow) {
    const Vec3 offset = At(shadow) - feet;
    return std::abs(offset.x) < 0.3f && std::abs(offset.z) < 0.3f && std::abs(offset.y) < 0.1f;
  })) << "a blob shadow under the horse";

  Seconds(4);
  // The walking pointer led into the scene replaced here, so the horse is looked up again.
  scene = See();
  const app::SeenHorse* standing = SeenFollower(scene);
  ASSERT_NE(standing, nullptr);
  EXPECT_EQ(standing->pose.gait, app::Gait::Stand);
  EXPECT_LT((Horse().WorldPosition() - Player().WorldPosition()).Length(), 3.0f);
}

// Each footstep's track lies flat on the ground where the foot struck, and its dust rises
// from there; neither shows as rings on water.
TEST_F(RoamEffectsTest, StepsLeaveTracksLyingOnTheGroundAndDustRisingFromIt) {
  Walk(1.5);
  const engine::ParticleSystem& tracks = *Boots().Tracks;
  const engine::ParticleSystem& dust = *Boots().Dust;
  ASSERT_TRUE(tracks.gameObject().activeInHierarchy()) << "the copy, not the template";
  ASSERT_FALSE(tracks.particles().empty());
  ASSERT_FALSE(dust.particles().empty());
  const app::SceneView scene = See();
  // The player's own marks lie ahead of the camera; the horse's may be behind it.
  const auto marks = Tinted(scene.transparent, tracks.startColor);
  // The horse's tracks can share this tint, so the count is a range: with 3 live tracks of the
  // player's and 4 of the horse's, 3 to 7 items pass.
  EXPECT_GE(marks.size(), tracks.particles().size());
  EXPECT_LE(marks.size(), Live(&StepsManager::Tracks));
  for (const engine::ParticleSystem::Particle& track : tracks.particles()) {
    // A track's own -z axis points out of the surface it lies on, so turning it by the particle's
    // rotation gives the ground's normal.
    const Vec3 normal = track.rotation.Rotate({0, 0, -1});
    const auto mark = Near(marks, track.position, 0.03f);
    ASSERT_EQ(mark.size(), 1u);
    // Normalised because the model may scale; the dot product is then 1 just when the mark's up
    // axis and the normal point the same way.
    const Vec3 up = engine::Normalized(mark[0].model.TransformDirection({0, 1, 0}));
    EXPECT_NEAR(engine::Dot(up, normal), 1, 1e-4f) << "lying on what the foot struck";
    EXPECT_GT(up.y, 0.95f) << "the meadow's ground";
    EXPECT_GT(mark[0].tint.a, 0.5f) << "fresh tracks show fully";
  }
  const auto puffs = Tinted(scene.transparent, dust.startColor);
  EXPECT_GE(puffs.size(), dust.particles().size());
  EXPECT_LE(puffs.size(), Live(&StepsManager::Dust));
  EXPECT_TRUE(std::ranges::any_of(puffs, [](const app::DrawItem& puff) {
    return At(puff).y > 0.05f;
  })) << "risen";
  EXPECT_TRUE(Tinted(scene.transparent, scenes::freeroam_look::kRipple).empty());
}

TEST_F(RoamEffectsTest, TracksFadeAtTheEndOfTheirLivesAndGo) {
  Walk(0.6);
  const engine::ParticleSystem& tracks = *Boots().Tracks;
  ASSERT_FALSE(tracks.particles().empty());
  const Color colour = tracks.startColor;
  // Copied before time moves on, because stepping the world changes the particles.
  const Vec3 first = tracks.particles().front().position;
  const float age = tracks.particles().front().age;
  // Taking off the age already passed brings this track to 90% of its life: with a lifetime of 10
  // s and an age of 0.4 s, the wait is 8.6 s. The 15% added below takes it to 105%, past its end.
  Seconds(tracks.lifetime * 0.9f - age);
  const auto fading = Near(Tinted(See().transparent, colour), first, 0.05f);
  ASSERT_EQ(fading.size(), 1u);
  EXPECT_LT(fading.front().tint.a, 0.5f);
  Seconds(tracks.lifetime * 0.15f);
  EXPECT_TRUE(Near(Tinted(See().transparent, colour), first, 0.05f).empty());
}

TEST_F(RoamEffectsTest, ASplashThrowsDropsAndRingsTheWaterWhereItStruck) {
  Walk(0.6);
  engine::ParticleSystem& splash = *Boots().WaterSplash.get();
  ASSERT_TRUE(splash.gameObject().activeInHierarchy());
  const Vec3 strike{12, -0.2f, 4};
  // Emitted by hand at a chosen point, so the test needs no water to walk into and knows where the
  // ring must be.
  splash.Emit(Boots().DustParticles, strike, {});
  Seconds(splash.lifetime / 2);
  const app::SceneView scene = See();
  const auto drops = Tinted(scene.transparent, splash.startColor);
  EXPECT_EQ(drops.size(), static_cast<size_t>(Boots().DustParticles));
  EXPECT_TRUE(std::ranges::all_of(drops, [&](const app::DrawItem& drop) {
    return At(drop).y > strike.y;
  })) << "in the air half way through";
  // The ring belongs to the burst, not to each drop, and is placed by the x and z of the strike;
  // its height is not checked.
  const auto rings = Tinted(scene.transparent, scenes::freeroam_look::kRipple);
  ASSERT_EQ(rings.size(), 1u) << "one ring for one splash";
  EXPECT_NEAR(At(rings[0]).x, strike.x, 1e-3f);
  EXPECT_NEAR(At(rings[0]).z, strike.z, 1e-3f);
}

// The guide line shows at the guide's opacity as a ribbon lying flat along its points, and
// the follow object glows at the head of its trail; when the line has faded it is gone.
TEST_F(RoamEffectsTest, TheGuideLineLiesOnTheGroundAndTheFollowObjectGlowsWithItsTrail) {
  Guide().FindPath();
  Seconds(0.3);
  const engine::LineRenderer& line = *Guide().line();
  ASSERT_GE(line.positionCount(), 2u);
  app::SceneView scene = See();
  const auto ribbons = Tinted(scene.transparent, {1, 1, 1, 1});
  // Tinted ignores opacity, so other white items may be among these; the ribbon is the one whose
  // alpha equals the line's exactly.
  const auto ribbon = std::ranges::find_if(
      ribbons, [&](const app::DrawItem& item) { return item.tint.a == line.Alpha(); });
  ASSERT_NE(ribbon, ribbons.end());
  EXPECT_FLOAT_EQ(ribbon->tint.a, Guide().pathAlpha);
  const app::MeshData& mesh = view.meshes().Get(ribbon->mesh);
  ASSERT_FALSE(mesh.vertices.empty());
  for (const app::Vertex& vertex : mesh.vertices) EXPECT_GT(vertex.normal.y, 0.95f);
  const Vec3 start = line.positions.front();
  EXPECT_TRUE(std::ranges::any_of(mesh.vertices, [&](const app::Vertex& vertex) {
    return std::abs((vertex.position - start).Length() - line.startWidth / 2) < 1e-3f;
  })) << "its first edge half a width either side of the first corner";

  const engine::GameObject& glow = *Guide().followObject;
  ASSERT_TRUE(glow.activeInHierarchy());
  const Color glowColour = glow.GetComponent<engine::Renderer>()->sharedMaterials.front()->color;
  // The glow is two items of one colour, an opaque core and a see-through halo, so each list must
  // hold one.
  const auto cores = Tinted(scene.opaque, glowColour);
  ASSERT_EQ(cores.size(), 1u);
  EXPECT_LT((At(cores[0]) - glow.WorldPosition()).Length(), 1e-3f);
  const auto halo = Tinted(scene.transparent, glowColour);
  ASSERT_EQ(halo.size(), 1u);
  EXPECT_LT(halo[0].tint.a, 1);
  const engine::ParticleSystem& trail = *Guide().trail();
  ASSERT_FALSE(trail.particles().empty());
  EXPECT_EQ(Tinted(scene.transparent, trail.startColor).size(), trail.particles().size());

  Seconds(2.6);
  EXPECT_LE(Guide().line()->Alpha(), 0);
  scene = See();
  // The ribbon iterator points into ribbons, a copy that outlives the old scene, so its mesh can
  // still be compared once the scene has been replaced.
  EXPECT_TRUE(std::ranges::none_of(
      scene.transparent, [&](const app::DrawItem& item) { return item.mesh == ribbon->mesh; }));
}

class LineRibbonTest : public freeroam_test::FreeRoamFixture {
 protected:
  engine::LineRenderer& Line(engine::LineTextureMode mode, engine::LineAlignment alignment) {
    engine::GameObject& object = world.ActiveScene()->CreateObject("testLine");
    // A quarter turn about x brings the object's z axis upright, so a line aligned to that axis
    // lies flat. The points run along x, the axis of the turn, and keep their places.
    object.localRotation = engine::Quat::AxisAngle({1, 0, 0}, engine::kPi / 2);
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetPositions({{0, 0, 0}, {4, 0, 0}});
    line.startWidth = 1;
    line.endWidth = 0.5f;
    line.textureMode = mode;
    line.alignment = alignment;
    // Red at the start turns to blue at the end, and the material below halves blue, so 0.5 blue
    // from the gradient comes out as 0.25.
    line.colorGradient.colorKeys = {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
    auto material = std::make_shared<engine::Material>();
    material->color = {1, 1, 0.5f, 1};
    line.sharedMaterials = {material};
    return line;
  }
  // Half the ribbon's width where it crosses that x.
  static float HalfWidthAt(const app::MeshData& mesh, float x) {
    // Holds for a ribbon whose middle runs along z = 0, as this class's line does; with no vertex
    // at that x the result is 0.
    float half = 0;
    for (const app::Vertex& vertex : mesh.vertices)
      if (std::abs(vertex.position.x - x) < 1e-4f)
        half = std::max(half, std::abs(vertex.position.z));
    return half;
  }
};

TEST_F(LineRibbonTest, AFlatLineIsAsWideAsItsEndsSayAndColouredByItsGradientTimesItsMaterial) {
  const app::MeshData mesh = app::LineRibbon(
      Line(engine::LineTextureMode::kStretch, engine::LineAlignment::kTransformZ), {0, 10, -5});
  ASSERT_FALSE(mesh.vertices.empty());
  EXPECT_NEAR(HalfWidthAt(mesh, 0), 0.5f, 1e-4f);
  EXPECT_NEAR(HalfWidthAt(mesh, 4), 0.25f, 1e-4f);
  for (const app::Vertex& vertex : mesh.vertices) {
    EXPECT_NEAR(vertex.position.y, 0, 1e-5f) << "flat";
    EXPECT_NEAR(vertex.normal.y, 1, 1e-4f) << "facing up, towards the eye above it";
    // One stretch, coloured by the gradient at its middle: half red, half blue.
    EXPECT_NEAR(vertex.colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(vertex.colour.g, 0, 1e-4f);
    EXPECT_NEAR(vertex.colour.b, 0.25f, 1e-4f);
  }
}

TEST_F(LineRibbonTest, ATiledLineIsLaidInBandsOneWidthLongAlternatingInShade) {
  const app::MeshData mesh = app::LineRibbon(
      Line(engine::LineTextureMode::kTile, engine::LineAlignment::kTransformZ), {0, 10, -5});
  std::vector<float> reds;
  // Neighbouring vertices of equal red count once, so each band leaves one entry.
  for (const app::Vertex& vertex : mesh.vertices)
    if (reds.empty() || std::abs(reds.back() - vertex.colour.r) > 1e-5f)
      reds.push_back(vertex.colour.r);
  // Red fades along the gradient from band middles at 0.5, 1.5, 2.5 and 3.5 m of 4.
  const float shade = app::kLineTileShade;
  // Band middles at 0.5 m and 1.5 m are 0.125 and 0.375 of the way along, which leaves red at
  // 0.875 and 0.625; every second band is also multiplied by the shade. Bands stay 1 m long, the
  // start width, though the line narrows to 0.5.
  const float expected[] = {0.875f, 0.625f * shade, 0.375f, 0.125f * shade};
  ASSERT_EQ(reds.size(), std::size(expected)) << "four bands of 1 m over 4 m";
  for (size_t i = 0; i < reds.size(); ++i) EXPECT_NEAR(reds[i], expected[i], 1e-4f) << i;
}

TEST_F(LineRibbonTest, ALineAlignedToTheViewFacesTheEye) {
  // The eye is level with the line and straight in front of its middle, so the ribbon must stand
  // in the plane z = 0 with its normal along -z, even though the object is turned for a flat one.
  const Vec3 eye{2, 0, -6};
  const app::MeshData mesh =
      app::LineRibbon(Line(engine::LineTextureMode::kStretch, engine::LineAlignment::kView), eye);
  ASSERT_FALSE(mesh.vertices.empty());
  for (const app::Vertex& vertex : mesh.vertices) {
    EXPECT_NEAR(vertex.position.z, 0, 1e-5f) << "standing up, across the line of sight";
    EXPECT_LT(vertex.normal.z, -0.99f) << "towards the eye";
  }
}

TEST_F(LineRibbonTest, ALineOfFewerThanTwoPointsDrawsNothing) {
  engine::LineRenderer& line =
      Line(engine::LineTextureMode::kStretch, engine::LineAlignment::kTransformZ);
  line.SetPositions({{1, 0, 1}});
  EXPECT_TRUE(app::LineRibbon(line, {0, 10, 0}).vertices.empty());
  // Two points in one place have no length, and so no direction to lay a width across; they must
  // draw nothing either.
  line.SetPositions({{1, 0, 1}, {1, 0, 1}});
  EXPECT_TRUE(app::LineRibbon(line, {0, 10, 0}).vertices.empty());
}

}  // namespace
