#include <memory>
#include <string>

#include "engine/render.h"
#include "engine/world.h"
#include "game/roster/horse_model.h"
#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/side_view.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_parts {
namespace {

using engine::GameObject;
using engine::Scene;
using namespace stable_ui;

// Every stage is seen from 6 units in front; stages stand far enough apart that no camera sees
// another stage's horse.
constexpr float kCameraDistance = 6;
constexpr float kCameraViewDistance = 10;
constexpr float kPixelsPerUnit = 140;
constexpr float kStageSpacing = 20;
// Where a stage's horse stands, seen from its camera: its figure fills the horse opening, its
// hooves on the opening's floor.
constexpr float kHorseGroundY = 540;
constexpr float kHorseGroundX = 614;
constexpr engine::Vec3 kHorseOnStage{(kHorseGroundX - 640) / kPixelsPerUnit,
                                     (360 - kHorseGroundY) / kPixelsPerUnit, kCameraDistance};
// The pens show two horses each, smaller than a stage's one horse. The breeding pen's opening
// is lower, so that the stud fee can hang above the pair.
constexpr engine::Rect kBreedingOpening{420, 290, 440, 266};
constexpr float kPairScale = 0.55f;
constexpr float kMotherScale = 0.8f;
constexpr float kFoalScale = 0.5f;
// The foal stands a little nearer than its mother, so that it is drawn over her legs.
constexpr float kFoalNearer = 0.5f;
// Beside its parents, whom the breeding cut-scene's camera already shows smaller.
constexpr float kCutsceneFoalScale = 0.6f;
// A cut-scene's second and third horses stand on its stage with the first one, under an object
// that its cut-scene takes over, so that they show only while that cut-scene plays.
constexpr const char* kBreedCutsceneCast = "horseBreedCutsceneCast";

enum class Stage { Upgrade = 1, Market, Breeding, Foal, Cutscene };

float StageX(Stage stage) {
  return kStageSpacing * static_cast<float>(stage);
}
// Slots stand on the other side of the origin, as many as the content asks for.
float SlotX(size_t slot) {
  return -kStageSpacing * static_cast<float>(slot + 1);
}

GameObject& StageRoot(Scene& scene, const std::string& name, float x) {
  auto& root = scene.CreateObject(name);
  root.localPosition = {x, 0, -kCameraDistance};
  return root;
}

GameObject& StageCamera(Scene& scene, GameObject* parent, const std::string& name) {
  auto& object = scene.CreateObject(name, parent);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = engine::FieldOfViewShowing(kPixelsPerUnit, kCameraDistance);
  camera.viewDistance = kCameraViewDistance;
  object.SetActive(false);
  return object;
}

furlong::roster::HorseMaterialChanges& StageHorse(Scene& scene, GameObject& stage,
                                                  const std::string& name,
                                                  const std::shared_ptr<engine::Material>& coat) {
  auto& model = furlong::roster::BuildHorseModel(scene, name, &stage, coat);
  model.gameObject().localPosition = kHorseOnStage;
  model.gameObject().localRotation = SideViewFacing(false);
  return model;
}

// One of two or three horses on a stage: where it stands, its size and which way it faces.
struct Standing {
  engine::Vec3 ground;
  float scale;
  bool facingLeft;
};

furlong::roster::HorseMaterialChanges& PenHorse(Scene& scene, GameObject& stage,
                                                const std::string& name,
                                                const std::shared_ptr<engine::Material>& coat,
                                                Standing standing) {
  auto& model = furlong::roster::BuildHorseModel(scene, name, &stage, coat);
  GameObject& object = model.gameObject();
  object.localPosition = standing.ground;
  object.localScale = {standing.scale, standing.scale, standing.scale};
  object.localRotation = SideViewFacing(standing.facingLeft);
  return model;
}

// A strip of ground under the hooves of a pen's horses.
void PenFloor(Scene& scene, GameObject& camera, const std::string& name, engine::Rect opening,
              engine::Color colour) {
  ui::Panel(scene, &camera, name,
            ui::TopLeft(opening.x, kHorseGroundY + 2, opening.width,
                        opening.y + opening.height - kHorseGroundY - 2),
            colour, false);
}

// The barn around the stalls: walls, the beam above and the straw underfoot.
void BuildBarn(Scene& scene, HorseStable& stable) {
  auto& env = ui::Node(scene, nullptr, "env", ui::Fill());
  Backdrop(scene, &env, "barn", {ui::theme::kBarnWall, ui::theme::kBarnWall, ui::theme::kBarnWall});
  const engine::Rect o = kHorseOpening;
  ui::Panel(scene, &env, "barnBeam", ui::TopLeft(0, o.y - 24, 1280, 24), ui::theme::kBarnBeam,
            false);
  ui::Panel(scene, &env, "barnPostLeft", ui::TopLeft(o.x - 16, o.y - 24, 16, o.height + 48),
            ui::theme::kBarnBeam, false);
  ui::Panel(scene, &env, "barnPostRight", ui::TopLeft(o.x + o.width, o.y - 24, 16, o.height + 48),
            ui::theme::kBarnBeam, false);
  ui::Panel(scene, &env, "barnStraw", ui::TopLeft(o.x, kHorseGroundY + 2, o.width, 40),
            ui::theme::kStraw, false);
  env.SetActive(false);
  stable.env = &env;
}

void BuildSlots(Scene& scene, HorseStable& stable, size_t slotCount,
                const std::shared_ptr<engine::Material>& coat) {
  for (size_t i = 0; i < slotCount; ++i) {
    auto& root = StageRoot(scene, ui::Indexed("stableSlot", i), SlotX(i));
    auto& camera = StageCamera(scene, &root, ui::Indexed("stableHorseCameras", i));
    ui::Text(scene, &camera, ui::Indexed("stableSlotSign", i), ui::TopLeft(530, 600, 220, 64),
             "Stall " + std::to_string(i + 1) + " of " + std::to_string(slotCount), 28,
             ui::theme::kLightText);
    stable.stableHorseCameras.emplace_back(camera);
    auto& model = StageHorse(scene, root, ui::Indexed("stableHorses", i), coat);
    model.gameObject().SetActive(false);
    stable.stableHorses.emplace_back(model);
  }
}

void BuildTrainingGround(Scene& scene, HorseStable& stable,
                         const std::shared_ptr<engine::Material>& coat) {
  auto& root = StageRoot(scene, "trainingGround", StageX(Stage::Upgrade));
  auto& camera = StageCamera(scene, &root, "horseUpgradeCamera");
  Backdrop(scene, &camera, "trainingGroundBackdrop",
           {ui::theme::kSky, ui::theme::kTreeline, ui::theme::kGrass});
  auto& fence = ui::Node(scene, &camera, "fenceRails", ui::Fill());
  size_t rail = 0;
  for (const float railY : {470.0f, 505.0f}) {
    ui::Panel(scene, &fence, ui::Part(rail++), ui::TopLeft(0, railY, kHorseOpening.x, 10),
              ui::theme::kFence, false);
    ui::Panel(scene, &fence, ui::Part(rail++),
              ui::TopLeft(kHorseOpening.x + kHorseOpening.width, railY, 420, 10), ui::theme::kFence,
              false);
  }
  stable.horseUpgradeCamera = &camera;
  stable.outDoorsUpgradeHorse = &StageHorse(scene, root, "outDoorsUpgradeHorse", coat);
}

void BuildMarketStage(Scene& scene, HorseStable& stable,
                      const std::shared_ptr<engine::Material>& coat) {
  auto& root = StageRoot(scene, "marketStage", StageX(Stage::Market));
  auto& camera = StageCamera(scene, &root, "horseMarketCamera");
  Backdrop(scene, &camera, "marketBackdrop",
           {ui::theme::kAwning, ui::theme::kTent, ui::theme::kSand});
  auto& stripes = ui::Node(scene, &camera, "awningStripes", ui::Fill());
  for (size_t stripe = 0; stripe < 8; ++stripe)
    ui::Panel(scene, &stripes, ui::Part(stripe),
              ui::TopLeft(160.0f * static_cast<float>(stripe), 0, 80, kHorseOpening.y),
              ui::theme::kTent, false);
  stable.horseMarketCamera = &camera;
  stable.marketHorse = &StageHorse(scene, root, "marketHorse", coat);
}

// The stallion stands on the left facing the mare on the right, as the cards beside them are.
void BuildBreedingStage(Scene& scene, HorseStable& stable,
                        const std::shared_ptr<engine::Material>& coat) {
  auto& root = StageRoot(scene, "breedingStage", StageX(Stage::Breeding));
  auto& camera = StageCamera(scene, &root, "breedingCamera");
  Backdrop(scene, &camera, "breedingBackdrop",
           {ui::theme::kSky, ui::theme::kTreeline, ui::theme::kGrass}, kBreedingOpening);
  PenFloor(scene, camera, "breedingFloor", kBreedingOpening, ui::theme::kGrass);
  stable.breedingCamera = &camera;
  stable.maleHorseBreeding = &PenHorse(scene, root, "maleHorseBreeding", coat,
                                       {GroundOnStage(525, kHorseGroundY), kPairScale, false});
  stable.femaleHorseBreeding = &PenHorse(scene, root, "femaleHorseBreeding", coat,
                                         {GroundOnStage(755, kHorseGroundY), kPairScale, true});
}

// The foal walks beside its mother.
void BuildFoalStage(Scene& scene, HorseStable& stable,
                    const std::shared_ptr<engine::Material>& coat) {
  auto& root = StageRoot(scene, "foalStage", StageX(Stage::Foal));
  auto& camera = StageCamera(scene, &root, "foalCamera");
  Backdrop(scene, &camera, "foalBackdrop",
           {ui::theme::kSky, ui::theme::kTreeline, ui::theme::kStraw});
  PenFloor(scene, camera, "foalFloor", kHorseOpening, ui::theme::kStraw);
  stable.foalCamera = &camera;
  stable.foalMother = &PenHorse(scene, root, "foalMother", coat,
                                {GroundOnStage(575, kHorseGroundY), kMotherScale, false});
  stable.foal = &PenHorse(scene, root, "foal", coat,
                          {GroundOnStage(700, kHorseGroundY, kFoalNearer), kFoalScale, false});
}

// The cut-scenes' cameras are the scene's first, so that the one of a playing cut-scene is drawn
// over a view; each cut-scene takes its camera under its own object when it is built.
void CutsceneCamera(Scene& scene, const std::string& name, float zoom) {
  auto& camera = scene.CreateObject(name);
  camera.localPosition = {StageX(Stage::Cutscene), 0, -kCameraDistance};
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.fieldOfView = engine::FieldOfViewShowing(kPixelsPerUnit * zoom, kCameraDistance);
  lens.viewDistance = kCameraViewDistance;
}

// Both cut-scenes play on one stage with the one horse they share; where each horse stands is
// the cut-scene's to say. The breeding cut-scene's mare faces the stud.
void BuildCutsceneStage(Scene& scene, HorseStable& stable,
                        const std::shared_ptr<engine::Material>& coat) {
  CutsceneCamera(scene, "newHorseCutsceneCamera", 1);
  CutsceneCamera(scene, "horseBreedCutsceneCamera", kBreedingCutsceneZoom);
  auto& stage = StageRoot(scene, "cutsceneStage", StageX(Stage::Cutscene));
  stable.timelineMaleHorse = &StageHorse(scene, stage, "timelineMaleHorse", coat);
  auto& cast = StageRoot(scene, kBreedCutsceneCast, StageX(Stage::Cutscene));
  stable.timelineFemaleHorse =
      &PenHorse(scene, cast, "timelineFemaleHorse", coat, {kHorseOnStage, 1, true});
  stable.timelineFoal =
      &PenHorse(scene, cast, "timelineFoal", coat, {kHorseOnStage, kCutsceneFoalScale, false});
}

}  // namespace

engine::Vec3 StageHorsePosition() {
  return kHorseOnStage;
}

// Nearer the camera the same canvas point lies closer to the middle of the view.
engine::Vec3 GroundOnStage(float canvasX, float canvasY, float nearer, float zoom) {
  const float depth = kCameraDistance - nearer;
  const float unitsPerPixel = depth / (kCameraDistance * kPixelsPerUnit * zoom);
  return {(canvasX - 640) * unitsPerPixel, (360 - canvasY) * unitsPerPixel, depth};
}

const char* BreedCutsceneCast() {
  return kBreedCutsceneCast;
}

void BuildStages(Scene& scene, HorseStable& stable, size_t slotCount,
                 const std::shared_ptr<engine::Material>& coat) {
  BuildBarn(scene, stable);
  BuildCutsceneStage(scene, stable, coat);
  BuildSlots(scene, stable, slotCount, coat);
  BuildTrainingGround(scene, stable, coat);
  BuildMarketStage(scene, stable, coat);
  BuildBreedingStage(scene, stable, coat);
  BuildFoalStage(scene, stable, coat);
}

}  // namespace scenes::stable_parts
