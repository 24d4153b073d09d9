/*
 * Places horse models before a camera and checks the flat figures that SeenHorseFigures makes of
 * them: where they stand on the canvas, their size, facing, colours and drawing order. The fixture
 * supplies a camera of known scale and textures of known shade, so the expected values can be
 * worked out by hand. Tests alter the objects or the camera and then call Figures, which computes
 * the list afresh from the world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/horse_figure.h"
#include "engine/render.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kBay{0.6f, 0.3f, 0.2f, 1};
constexpr Color kHair{0.1f, 0.1f, 0.1f, 1};

// A camera at the origin looking along +z at 100 canvas pixels per unit, and horse models
// made of a root with a body and a tail beside it.
class HorseFigures : public testing::Test {
 protected:
  HorseFigures() {
    // Each texture pairs a colour with a shade. Shadowed parts keep one minus the shade, so "mask"
    // at 0.5 keeps half and "hair" at 0.2 keeps 0.8.
    world.textures().Add("bay", {kBay, 0.3f});
    world.textures().Add("hair", {kHair, 0.2f});
    world.textures().Add("mask", {{1, 1, 1, 1}, 0.5f});
    world.textures().Add("flat", {{1, 1, 1, 1}, 0.0f});
    auto& eye = world.CreateObject("camera");
    camera = &eye.AddComponent<engine::Camera>();
    // Sizes on the canvas are world lengths times 100, whatever the distance, so an offset of one
    // unit is 100 pixels.
    camera->pixelsPerUnit = 100;
  }

  static std::shared_ptr<engine::Material> Material(const char* main, const char* mask) {
    auto material = std::make_shared<engine::Material>();
    material->SetTexture(engine::kMainTexSlot, main);
    material->SetTexture(engine::kMatCapMaskSlot, mask);
    return material;
  }

  // Body and tail are siblings under the root. The tail's main slot holds plain white and its mask
  // slot the hair colour, so a figure that read the wrong slot would show a white tail.
  GameObject& AddHorse(engine::Vec3 position, bool withTail = true) {
    auto& root = world.CreateObject("horse");
    root.localPosition = position;
    auto& body = world.CreateObject("body", &root);
    auto& renderer = body.AddComponent<engine::Renderer>();
    renderer.mesh = engine::kHorseBodyMesh;
    renderer.sharedMaterials = {Material("bay", "mask")};
    if (withTail) {
      auto& tail = world.CreateObject("tail", &root).AddComponent<engine::Renderer>();
      tail.mesh = engine::kHorseTailMesh;
      tail.sharedMaterials = {Material("flat", "hair")};
    }
    return root;
  }

  std::vector<app::HorseFigure> Figures() const {
    return app::SeenHorseFigures(world, engine::kCanvasSize);
  }

  // Must stay above the world, which is built on its path and is destroyed before it.
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{folder.Path(), 1}};
  engine::Camera* camera = nullptr;
};

TEST_F(HorseFigures, StandWhereTheCameraProjectsThem) {
  auto& horse = AddHorse({1, -1, 5});
  horse.localScale = {2, 2, 2};
  const auto figures = Figures();
  ASSERT_EQ(figures.size(), 1u);
  // One unit right of the centre at 640 gives 740. Canvas y grows downward, so one unit below the
  // centre at 360 gives 460. The distance of 5 plays no part in either.
  EXPECT_FLOAT_EQ(figures[0].ground.x, 640 + 100);
  EXPECT_FLOAT_EQ(figures[0].ground.y, 360 + 100);
  // The root's scale of 2 times 100 pixels per unit.
  EXPECT_FLOAT_EQ(figures[0].unit, 200);
  EXPECT_FALSE(figures[0].facingLeft);
}

TEST_F(HorseFigures, FaceTheWayTheyPointOnScreen) {
  constexpr float kQuarterTurn = 1.5707963f;
  // A model points along +z. A quarter turn about y points it to +x, which is right on screen, and
  // the opposite turn points it left.
  AddHorse({0, 0, 5}).localRotation = engine::Quat::AxisAngle({0, 1, 0}, kQuarterTurn);
  EXPECT_FALSE(Figures().at(0).facingLeft);
  world.FindObject("horse")->localRotation = engine::Quat::AxisAngle({0, 1, 0}, -kQuarterTurn);
  EXPECT_TRUE(Figures().at(0).facingLeft);
}

TEST_F(HorseFigures, FollowTheCameraAsItTurns) {
  AddHorse({1, 0, 5}).localRotation = engine::Quat::AxisAngle({0, 1, 0}, 1.5707963f);
  // Half a turn about the vertical axis puts the horse on the camera's other side, facing
  // the other way.
  camera->gameObject().localRotation = engine::Quat::AxisAngle({0, 1, 0}, 3.14159265f);
  const auto figures = Figures();
  ASSERT_EQ(figures.size(), 1u);
  // The horse's x of 1 becomes -1 in the turned camera's view. The angle is a rounded pi, so the
  // result needs a tolerance.
  EXPECT_NEAR(figures[0].ground.x, 640 - 100, 1e-3);
  EXPECT_TRUE(figures[0].facingLeft);
}

TEST_F(HorseFigures, TakeTheirColoursFromTheMaterialSlots) {
  auto& horse = AddHorse({0, 0, 5});
  // A white tint leaves the texture's colour as it is, and its alpha of 0.5 must reach both the
  // lit and the shaded body colour.
  horse.FindChild("body")->GetComponent<engine::Renderer>()->material()->color = {1, 1, 1, 0.5f};
  const auto figures = Figures();
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].body, (Color{kBay.r, kBay.g, kBay.b, 0.5f}));
  // The mask's shade of 0.5 halves the shadowed parts.
  EXPECT_EQ(figures[0].bodyShade, (Color{kBay.r * 0.5f, kBay.g * 0.5f, kBay.b * 0.5f, 0.5f}));
  // The tail shows its mask slot's texture, shaded by that texture.
  EXPECT_EQ(figures[0].tail, kHair);
  // The hair's 0.1 times 0.8 gives 0.08 in each channel.
  EXPECT_EQ(figures[0].tailShade, (Color{kHair.r * 0.8f, kHair.g * 0.8f, kHair.b * 0.8f, 1}));
}

TEST_F(HorseFigures, ATailWithAnEmptyMaskSlotShowsItsColourTexture) {
  auto& horse = AddHorse({0, 0, 5});
  // Moves the hair texture to the main slot; the figure must look the same as with it in the mask
  // slot.
  horse.FindChild("tail")->GetComponent<engine::Renderer>()->sharedMaterials = {
      Material("hair", "")};
  EXPECT_EQ(Figures().at(0).tail, kHair);
}

TEST_F(HorseFigures, ShowARedressedCoatAtOnce) {
  auto& horse = AddHorse({0, 0, 5});
  constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1};
  world.textures().Add("grey", {kGrey, 0.3f});
  // The body shows its main slot and the tail its mask slot, so the new texture is set in a
  // different slot on each.
  horse.FindChild("body")->GetComponent<engine::Renderer>()->material()->SetTexture(
      engine::kMainTexSlot, "grey");
  horse.FindChild("tail")->GetComponent<engine::Renderer>()->material()->SetTexture(
      engine::kMatCapMaskSlot, "grey");
  EXPECT_EQ(Figures().at(0).body, kGrey);
  EXPECT_EQ(Figures().at(0).tail, kGrey);
}

TEST_F(HorseFigures, HaveNoTailWhenTheTailIsMissingOrHidden) {
  AddHorse({0, 0, 5}, false);
  // A tail that exists but is switched off must give the same empty colour as no tail at all.
  auto& hidden = AddHorse({0, 0, 6});
  hidden.FindChild("tail")->SetActive(false);
  const auto figures = Figures();
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_FALSE(figures[0].tail);
  EXPECT_FALSE(figures[1].tail);
}

TEST_F(HorseFigures, WearTheSilksOfAJockeyBesideTheBody) {
  auto& horse = AddHorse({0, 0, 5});
  auto& jockey = world.CreateObject("jockey", &horse).AddComponent<engine::Renderer>();
  jockey.mesh = engine::kJockeyMesh;
  jockey.sharedMaterials = {std::make_shared<engine::Material>()};
  constexpr Color kSilks{0.9f, 0.1f, 0.2f, 1};
  jockey.material()->color = kSilks;
  // The jockey's colour is optional and is empty when nobody rides. An empty value never equals a
  // colour, so this also checks that the rider was found.
  EXPECT_EQ(Figures().at(0).jockey, kSilks);

  jockey.gameObject().SetActive(false);
  EXPECT_FALSE(Figures().at(0).jockey);
  jockey.gameObject().SetActive(true);
  // Stands behind the ridden horse and so comes first in the list, which moves the rider to index
  // 1.
  AddHorse({0, 0, 6});
  const auto figures = Figures();
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_FALSE(figures[0].jockey) << "the farther horse has no rider";
  EXPECT_EQ(figures[1].jockey, kSilks);
}

// Four horses, of which one remains. Those on the masked layer and switched off stand nearer than
// the visible one, so distance cannot be what leaves them out.
TEST_F(HorseFigures, AreOnlyThoseTheActiveCameraSees) {
  AddHorse({0, 0, 5});
  AddHorse({0, 0, 50});  // beyond the view distance
  auto& otherLayer = AddHorse({0, 0, 4});
  otherLayer.FindChild("body")->layer = 3;
  // Clears bit 3 alone, so the other layers stay visible.
  camera->cullingMask = ~(1u << 3);
  auto& hidden = AddHorse({0, 0, 3});
  hidden.SetActive(false);
  EXPECT_EQ(Figures().size(), 1u);

  // With the only camera switched off there is no view, and the list must be empty.
  camera->gameObject().SetActive(false);
  EXPECT_TRUE(Figures().empty());
}

TEST_F(HorseFigures, ComeFarthestFirstSoNearerOnesCoverThem) {
  AddHorse({-1, 0, 2});
  AddHorse({1, 0, 8});
  const auto figures = Figures();
  ASSERT_EQ(figures.size(), 2u);
  // The horse at depth 8 is drawn at x 740 and the one at depth 2 at 540. The nearer one was added
  // first, so a list in order of creation would fail here.
  EXPECT_GT(figures[0].ground.x, figures[1].ground.x);
}

TEST_F(HorseFigures, IgnoreRenderersOfOtherMeshes) {
  auto& horse = AddHorse({0, 0, 5});
  // The tail keeps its own mesh, yet makes no figure without a horse body beside it.
  horse.FindChild("body")->GetComponent<engine::Renderer>()->mesh = "rock";
  EXPECT_TRUE(Figures().empty());
}

}  // namespace
