/*
 * Builds small horses out of separate renderers and checks the colours and flags that DressOf
 * derives from them. A test changes the world, then calls Dresses, which asks the WorldView for
 * the horses in sight and dresses each from its body renderer and the texture store. The coat
 * comes from the body's material, while hair, silks and markings come from the tail, jockey and
 * pattern objects under the same root.
 */
#include "app/horse_dress.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/world_view.h"
#include "engine/render.h"
#include "game/roster/horse_model.h"
#include "tests/support/temp_folder.h"

namespace {

using app::Look;
using engine::Color;
using engine::GameObject;

constexpr Color kBay{0.6f, 0.3f, 0.2f, 1};
constexpr Color kHair{0.1f, 0.1f, 0.1f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Scales the colour and leaves alpha alone: kHair at 0.65 becomes 0.065 in each channel with alpha
// still 1.
Color Darkened(Color colour, float keep) {
  return {colour.r * keep, colour.g * keep, colour.b * keep, colour.a};
}

// A camera at the origin looking along +Z, and horse models of a root with a body, a tail and
// a pattern layer beside it, at 6 units ahead unless placed elsewhere.
class HorseDressTest : public testing::Test {
 protected:
  // The number beside each colour is the texture's shade. The values differ, so a result tells
  // which texture it was read from: a body with "bay" and "mask" must report 0.5, not 0.3.
  HorseDressTest() {
    world.textures().Add("bay", {kBay, 0.3f});
    world.textures().Add("hair", {kHair, 0.2f});
    world.textures().Add("mask", {kWhite, 0.5f});
    world.textures().Add("flat", {kWhite, 0.0f});
    camera = &world.CreateObject("camera").AddComponent<engine::Camera>();
  }

  static std::shared_ptr<engine::Material> Material(const char* main, const char* mask) {
    auto material = std::make_shared<engine::Material>();
    material->SetTexture(engine::kMainTexSlot, main);
    material->SetTexture(engine::kMatCapMaskSlot, mask);
    return material;
  }

  // Hangs the part under the horse's root, making it a sibling of the other parts. The returned
  // renderer belongs to the world's object, so tests may go on changing it.
  engine::Renderer& Part(GameObject& root, const char* name, std::string_view mesh,
                         std::shared_ptr<engine::Material> material) {
    auto& part = world.CreateObject(name, &root).AddComponent<engine::Renderer>();
    part.mesh = mesh;
    part.sharedMaterials = {std::move(material)};
    return part;
  }

  // The tail has plain white in its main slot and the hair colour in its mask slot, so hair read
  // from the wrong slot would come out white.
  GameObject& AddHorse(engine::Vec3 position = {0, 0, 6}, bool withTail = true) {
    auto& root = world.CreateObject("horse");
    root.localPosition = position;
    Part(root, "body", engine::kHorseBodyMesh, Material("bay", "mask"));
    if (withTail) Part(root, "tail", engine::kHorseTailMesh, Material("flat", "hair"));
    return root;
  }

  // Looks at the world anew on each call, so a test can change a part and call again. No scene and
  // no horse in sight both give an empty list, and tests that use at(0) then fail with an
  // exception.
  std::vector<app::HorseDress> Dresses() {
    std::vector<app::HorseDress> dresses;
    const auto scene = view.See(world, engine::kCanvasSize);
    if (!scene) return dresses;
    for (const app::SeenHorse& horse : scene->horses)
      dresses.push_back(
          app::DressOf(*horse.body->GetComponent<engine::Renderer>(), world.textures()));
    return dresses;
  }

  // Declared before the world, which takes its path; members are destroyed in reverse, so the
  // folder outlives the world.
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{folder.Path(), 1}};
  engine::Camera* camera = nullptr;
  app::WorldView view;
};

TEST_F(HorseDressTest, TakesItsColoursFromTheMaterialSlots) {
  auto& horse = AddHorse();
  // The material's colour multiplies the texture: white keeps 0.6, 0.3, 0.2, and the alpha of 0.5
  // carries over to the coat.
  horse.FindChild("body")->GetComponent<engine::Renderer>()->material()->color = {1, 1, 1, 0.5f};
  const auto dresses = Dresses();
  ASSERT_EQ(dresses.size(), 1u);
  const app::HorseDress& dress = dresses[0];
  EXPECT_EQ(app::ColourOf(dress.palette, Look::Coat), (Color{kBay.r, kBay.g, kBay.b, 0.5f}));
  // The mask says how strongly light and shade show.
  EXPECT_EQ(dress.shade, 0.5f);
  // Mane and tail show the tail's mask texture, darker.
  EXPECT_EQ(app::ColourOf(dress.palette, Look::Hair), Darkened(kHair, 0.65f));
  EXPECT_TRUE(dress.tail);
  EXPECT_FALSE(dress.ridden);
}

TEST_F(HorseDressTest, ATailWithAnEmptyMaskSlotShowsItsColourTexture) {
  auto& horse = AddHorse();
  // The hair texture now sits in the main slot, and the result must equal that of a tail with it
  // in the mask slot.
  horse.FindChild("tail")->GetComponent<engine::Renderer>()->sharedMaterials = {
      Material("hair", "")};
  EXPECT_EQ(app::ColourOf(Dresses().at(0).palette, Look::Hair), Darkened(kHair, 0.65f));
}

TEST_F(HorseDressTest, ShowsARedressedCoatAtOnce) {
  auto& horse = AddHorse();
  constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1};
  world.textures().Add("grey", {kGrey, 0.3f});
  // The same texture goes into different slots, since the coat is read from the body's main slot
  // and the hair from the tail's mask slot.
  horse.FindChild("body")->GetComponent<engine::Renderer>()->material()->SetTexture(
      engine::kMainTexSlot, "grey");
  horse.FindChild("tail")->GetComponent<engine::Renderer>()->material()->SetTexture(
      engine::kMatCapMaskSlot, "grey");
  const app::HorseDress dress = Dresses().at(0);
  EXPECT_EQ(app::ColourOf(dress.palette, Look::Coat), kGrey);
  EXPECT_EQ(app::ColourOf(dress.palette, Look::Hair), Darkened(kGrey, 0.65f));
}

TEST_F(HorseDressTest, HasNoTailWhenTheTailIsMissingOrHidden) {
  AddHorse({0, 0, 6}, false);
  // This tail exists but is inactive, and must count the same as one that was never made.
  AddHorse({0, 0, 7}).FindChild("tail")->SetActive(false);
  const auto dresses = Dresses();
  ASSERT_EQ(dresses.size(), 2u);
  EXPECT_FALSE(dresses[0].tail);
  EXPECT_FALSE(dresses[1].tail);
}

TEST_F(HorseDressTest, WearsTheSilksOfAJockeyBesideTheBody) {
  auto& horse = AddHorse();
  // The jockey's material has no texture set, so the silks are its plain colour.
  auto& jockey = Part(horse, "jockey", engine::kJockeyMesh, std::make_shared<engine::Material>());
  constexpr Color kSilks{0.9f, 0.1f, 0.2f, 1};
  jockey.material()->color = kSilks;
  app::HorseDress dress = Dresses().at(0);
  EXPECT_TRUE(dress.ridden);
  EXPECT_EQ(app::ColourOf(dress.palette, Look::Silks), kSilks);

  jockey.gameObject().SetActive(false);
  EXPECT_FALSE(Dresses().at(0).ridden);
  jockey.gameObject().SetActive(true);
  // A second horse without a jockey: a rider looked up across the whole world, not beside its own
  // body, would mark both as ridden.
  AddHorse({2, 0, 8});
  const auto dresses = Dresses();
  ASSERT_EQ(dresses.size(), 2u);
  EXPECT_TRUE(dresses[0].ridden);
  EXPECT_FALSE(dresses[1].ridden) << "the other horse has no rider";
}

TEST_F(HorseDressTest, ThePatternLayerMarksTheFaceLegsAndSpots) {
  auto& horse = AddHorse();
  const app::HorseDress plain = Dresses().at(0);
  // Without a pattern layer the markings are the coat.
  EXPECT_EQ(app::ColourOf(plain.palette, Look::Pattern), kBay);
  EXPECT_EQ(app::ColourOf(plain.palette, Look::Patch), kBay);

  // Added only after the plain dress was taken, so both dresses come from the same horse. In red,
  // the spots must fall between the pattern's 0.1 and the coat's 0.6.
  Part(horse, "pattern", furlong::roster::kHorsePatternMesh, Material("hair", "mask"));
  const app::HorseDress patterned = Dresses().at(0);
  const Color marking = app::ColourOf(patterned.palette, Look::Pattern);
  const Color spot = app::ColourOf(patterned.palette, Look::Patch);
  // The markings are the pattern's colour lightened; the spots lie between coat and pattern.
  EXPECT_GT(marking.r, kHair.r);
  EXPECT_LT(spot.r, kBay.r);
  EXPECT_GT(spot.r, kHair.r);
}

// Of the six horses only the first passes; each of the others fails for one reason of its own, so
// a count of two points to one broken rule.
TEST_F(HorseDressTest, OnlyWhatTheActiveCameraSeesIsDressed) {
  AddHorse();
  AddHorse({0, 0, 50});  // beyond the view distance
  AddHorse({0, 0, -6});  // behind the camera
  auto& otherLayer = AddHorse({1, 0, 5});
  // Only the body changes layer and the tail stays behind, so it is the body's layer that decides.
  otherLayer.FindChild("body")->layer = 3;
  camera->cullingMask = ~(1u << 3);
  AddHorse({0, 0, 4}).SetActive(false);
  AddHorse({-1, 0, 5}).FindChild("body")->GetComponent<engine::Renderer>()->mesh = "rock";
  EXPECT_EQ(Dresses().size(), 1u);

  camera->gameObject().SetActive(false);
  EXPECT_TRUE(Dresses().empty());
}

}  // namespace
