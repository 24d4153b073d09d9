/*
 * Checks how a horse model is assembled and dressed, by reading back the texture names on its
 * renderers and the active flags of its spot objects. Models are built in the world's persistent
 * scene from one shared material, started by running a frame, and then dressed, either directly
 * with names or from a horse record whose numbers are looked up in the colour table. A rule that
 * runs through the tests is that dressing one model must change neither another model nor the
 * shared material.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/roster/horse_dressing.h"
#include "game/roster/horse_material_changes.h"
#include "game/roster/horse_model.h"
#include "tests/support/temp_folder.h"

namespace furlong::roster {
namespace {

// The two texture names of a material as one value, so that a single comparison covers both. The
// stream operator lets a failed check print the names.
struct Slots {
  std::string main;
  std::string mask;
  friend bool operator==(const Slots&, const Slots&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Slots& slots) {
    return out << "{" << slots.main << ", " << slots.mask << "}";
  }
};

Slots SlotsOf(const engine::Material& material) {
  return {material.GetTexture(engine::kMainTexSlot), material.GetTexture(engine::kMatCapMaskSlot)};
}

// The name must be that of an existing child with a renderer, since neither lookup is checked
// before it is dereferenced.
engine::Renderer& Part(const HorseMaterialChanges& model, const char* name) {
  return *model.gameObject().FindChild(name)->GetComponent<engine::Renderer>();
}

// Reads whatever material the renderer holds at that moment, so once a model has its own copy, the
// copy is what gets compared.
Slots PartSlots(const HorseMaterialChanges& model, const char* name) {
  return SlotsOf(*Part(model, name).sharedMaterials.front());
}

// Follows the order of `patternSpots`, so entry i of the result can be set against flag i of a
// horse.
std::vector<bool> SpotsShown(const HorseMaterialChanges& model) {
  std::vector<bool> shown;
  for (const auto& spot : model.patternSpots) shown.push_back(spot->activeSelf());
  return shown;
}

class HorseAppearanceTest : public ::testing::Test {
 protected:
  // The body runs after all the members are initialised, so `shared` already exists here. The two
  // names must match `kPlain`, which stands for an undressed part in the checks.
  HorseAppearanceTest() {
    shared->SetTexture(engine::kMainTexSlot, "Plain");
    shared->SetTexture(engine::kMatCapMaskSlot, "PlainMask");
  }
  HorseMaterialChanges& Model(const char* name) {
    return BuildHorseModel(world.persistentScene(), name, nullptr, shared);
  }
  // One frame, which gives the models built so far their start. Call it after `Model`; a model
  // built later needs another call.
  void Start() { world.Frame(0.02); }

  // Declared before `world` because the world is given its path; members are destroyed in reverse,
  // so the folder also outlives the world.
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
  HorseColours colours{{"Bay", "Black", "Grey", "Dun"}};
};

const Slots kPlain{"Plain", "PlainMask"};

// No frame is run here: the wiring and the six visible spots must be in place as soon as the model
// is built.
TEST_F(HorseAppearanceTest, ModelHasBodyPatternTailAndSixSpotsWiredForDressing) {
  HorseMaterialChanges& model = Model("horse");

  const engine::GameObject& root = model.gameObject();
  EXPECT_EQ(Part(model, "Body").mesh, engine::kHorseBodyMesh);
  EXPECT_EQ(Part(model, "Pattern").mesh, kHorsePatternMesh);
  EXPECT_EQ(Part(model, "Tail").mesh, engine::kHorseTailMesh);
  EXPECT_EQ(Part(model, "Body").gameObject().parent(), &root);
  EXPECT_EQ(Part(model, "Tail").gameObject().parent(), &root);
  ASSERT_EQ(model.meshMain.size(), 1u);
  // Compares addresses, because the lists must refer to the model's own parts, not to equal ones
  // elsewhere.
  EXPECT_EQ(model.meshMain[0].get(), &Part(model, "Body"));
  ASSERT_EQ(model.meshPattern.size(), 1u);
  EXPECT_EQ(model.meshPattern[0].get(), &Part(model, "Pattern"));
  ASSERT_EQ(model.meshTail.size(), 1u);
  EXPECT_EQ(model.meshTail[0].get(), &Part(model, "Tail"));
  ASSERT_EQ(model.patternSpots.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(model.patternSpots[i]->name, "patternSpots[" + std::to_string(i) + "]");
    EXPECT_EQ(model.patternSpots[i]->parent(), &root);
  }
  EXPECT_EQ(SpotsShown(model), std::vector<bool>(6, true));
}

TEST_F(HorseAppearanceTest, BodyTakesBothTexturesAndTheTailMaskTakesTheMainTexture) {
  HorseMaterialChanges& model = Model("horse");
  Start();

  model.UpdateColorMain("Bay", "Black");

  EXPECT_EQ(PartSlots(model, "Body"), (Slots{"Bay", "Black"}));
  // The tail keeps its own main texture and takes "Bay", the body's main texture, as its mask.
  // "Black" must not reach it.
  EXPECT_EQ(PartSlots(model, "Tail"), (Slots{"Plain", "Bay"}));
  EXPECT_EQ(PartSlots(model, "Pattern"), kPlain);
}

TEST_F(HorseAppearanceTest, EverySpotObjectIsHiddenWhateverItsFlag) {
  HorseMaterialChanges& unspotted = Model("unspotted");
  HorseMaterialChanges& spotted = Model("spotted");
  Start();

  // One model gets all flags false and the other all true; the same outcome for both shows that a
  // flag's value does not matter, only that it is there.
  unspotted.UpdateColorPattern(std::vector<bool>(6, false), "Grey", "Dun");
  spotted.UpdateColorPattern(std::vector<bool>(6, true), "Dun", "Bay");

  EXPECT_EQ(SpotsShown(unspotted), std::vector<bool>(6, false));
  EXPECT_EQ(SpotsShown(spotted), std::vector<bool>(6, false));
  EXPECT_EQ(PartSlots(unspotted, "Pattern"), (Slots{"Grey", "Dun"}));
  EXPECT_EQ(PartSlots(spotted, "Pattern"), (Slots{"Dun", "Bay"}));
  EXPECT_EQ(PartSlots(spotted, "Body"), kPlain);
}

TEST_F(HorseAppearanceTest, OnlyTheSpotsThatHaveAFlagAreHidden) {
  // With no flags the six spots stay visible, with three the first three are hidden, and with nine
  // the surplus flags are ignored instead of running past the six spots.
  const struct {
    size_t flags;
    std::vector<bool> shown;
  } cases[] = {
      {0, std::vector<bool>(6, true)},
      {3, {false, false, false, true, true, true}},
      {9, std::vector<bool>(6, false)},
  };
  for (const auto& c : cases) {
    HorseMaterialChanges& model = Model("horse");
    Start();

    model.UpdateColorPattern(std::vector<bool>(c.flags, true), "Grey", "Dun");

    EXPECT_EQ(SpotsShown(model), c.shown) << c.flags << " flags";
  }
}

TEST_F(HorseAppearanceTest, TwoModelsSharingOneMaterialShowDifferentHorses) {
  HorseMaterialChanges& first = Model("first");
  HorseMaterialChanges& second = Model("second");
  Start();

  // The second model is dressed last. Were the textures written to the common material, the first
  // model would now show "Grey" and "Dun" on its body.
  first.UpdateColorMain("Bay", "Black");
  first.UpdateColorPattern(std::vector<bool>(6, false), "Grey", "Dun");
  second.UpdateColorMain("Grey", "Dun");
  second.UpdateColorPattern(std::vector<bool>(6, true), "Black", "Bay");

  EXPECT_EQ(PartSlots(first, "Body"), (Slots{"Bay", "Black"}));
  EXPECT_EQ(PartSlots(first, "Tail"), (Slots{"Plain", "Bay"}));
  EXPECT_EQ(PartSlots(first, "Pattern"), (Slots{"Grey", "Dun"}));
  EXPECT_EQ(PartSlots(second, "Body"), (Slots{"Grey", "Dun"}));
  EXPECT_EQ(PartSlots(second, "Tail"), (Slots{"Plain", "Grey"}));
  EXPECT_EQ(PartSlots(second, "Pattern"), (Slots{"Black", "Bay"}));
  EXPECT_EQ(SlotsOf(*shared), kPlain);
  // Each dressed renderer must hold materials of its own; that is what keeps the two horses apart.
  for (const auto* model : {&first, &second})
    for (const char* part : {"Body", "Pattern", "Tail"})
      EXPECT_TRUE(Part(*model, part).ownsMaterials()) << part;
}

TEST_F(HorseAppearanceTest, ADressingBeforeTheStartStillDressesThatModelAlone) {
  HorseMaterialChanges& early = Model("early");
  HorseMaterialChanges& other = Model("other");

  // Dressed before any frame has run: the later start must neither put the plain textures back on
  // this model nor carry "Dun" over to the other.
  early.UpdateColorMain("Dun", "Grey");
  Start();

  EXPECT_EQ(PartSlots(early, "Body"), (Slots{"Dun", "Grey"}));
  EXPECT_EQ(PartSlots(other, "Body"), kPlain);
  EXPECT_EQ(SlotsOf(*shared), kPlain);
}

TEST_F(HorseAppearanceTest, DressingUsesTheRecordsTextureNumbers) {
  HorseMaterialChanges& full = Model("full");
  HorseMaterialChanges& bodyOnly = Model("bodyOnly");
  Start();
  HorseData horse;
  // The numbers are zero-based indices into `colours`: 1 is "Black", 2 "Grey", 3 "Dun" and 0
  // "Bay".
  horse.texture1 = 1;
  horse.texture2 = 2;
  horse.textureSpots1 = 3;
  horse.textureSpots2 = 0;
  horse.spotsActive = {true, false, true, false, true, false};

  DressHorse(full, horse, colours);
  DressHorseBody(bodyOnly, horse, colours);

  for (const auto* model : {&full, &bodyOnly}) {
    EXPECT_EQ(PartSlots(*model, "Body"), (Slots{"Black", "Grey"}));
    EXPECT_EQ(PartSlots(*model, "Tail"), (Slots{"Plain", "Black"}));
  }
  EXPECT_EQ(PartSlots(full, "Pattern"), (Slots{"Dun", "Bay"}));
  EXPECT_EQ(SpotsShown(full), std::vector<bool>(6, false));
  // Dressing the body alone leaves the pattern textures and the spot objects as they were built,
  // so the spots remain visible.
  EXPECT_EQ(PartSlots(bodyOnly, "Pattern"), kPlain);
  EXPECT_EQ(SpotsShown(bodyOnly), std::vector<bool>(6, true));
}

TEST_F(HorseAppearanceTest, ATextureNumberOutsideTheTableIsLoggedAndShowsNoTexture) {
  // The table has four entries, so 4 is the first number past its end and 3, checked below, the
  // last valid one.
  for (const int32_t number : {4, -1}) {
    // A new capture for each number, so the message for 4 cannot satisfy the check for -1.
    engine::LogCapture log;
    EXPECT_EQ(TextureOf(colours, number), "");
    EXPECT_TRUE(log.Contains(
        "Texture number " + std::to_string(number) + " is outside the body-texture table of 4",
        engine::LogLevel::Error));
  }
  EXPECT_EQ(TextureOf(colours, 3), "Dun");
}

}  // namespace
}  // namespace furlong::roster
