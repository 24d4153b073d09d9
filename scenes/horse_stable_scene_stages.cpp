#include <memory>
#include <string>

#include "engine/render.h"
#include "engine/world.h"
#include "game/roster/horse_model.h"
#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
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
  camera.pixelsPerUnit = kPixelsPerUnit;
  camera.viewDistance = kCameraViewDistance;
  object.SetActive(false);
  return object;
}

furlong::roster::HorseMaterialChanges& StageHorse(Scene& scene, GameObject& stage,
                                                  const std::string& name,
                                                  const std::shared_ptr<engine::Material>& coat) {
  auto& model = furlong::roster::BuildHorseModel(scene, name, &stage, coat);
  model.gameObject().localPosition = kHorseOnStage;
  return model;
}

// The barn around the stalls: walls, the beam above and the straw underfoot.
void BuildBarn(Scene& scene, HorseStable& stable) {
  auto& env = ui::Node(scene, nullptr, "env", ui::Fill());
  Backdrop(scene, &env, "barn", {palette::kBarnWall, palette::kBarnWall, palette::kBarnWall});
  const engine::Rect o = kHorseOpening;
  ui::Panel(scene, &env, "barnBeam", ui::TopLeft(0, o.y - 24, 1280, 24), palette::kBarnBeam, false);
  ui::Panel(scene, &env, "barnPostLeft", ui::TopLeft(o.x - 16, o.y - 24, 16, o.height + 48),
            palette::kBarnBeam, false);
  ui::Panel(scene, &env, "barnPostRight", ui::TopLeft(o.x + o.width, o.y - 24, 16, o.height + 48),
            palette::kBarnBeam, false);
  ui::Panel(scene, &env, "barnStraw", ui::TopLeft(o.x, kHorseGroundY + 2, o.width, 40),
            palette::kStraw, false);
  env.SetActive(false);
  stable.env = &env;
}

void BuildSlots(Scene& scene, HorseStable& stable, size_t slotCount,
                const std::shared_ptr<engine::Material>& coat) {
  for (size_t i = 0; i < slotCount; ++i) {
    auto& root = StageRoot(scene, Indexed("stableSlot", i), SlotX(i));
    auto& camera = StageCamera(scene, &root, Indexed("stableHorseCameras", i));
    ui::Text(scene, &camera, Indexed("stableSlotSign", i), ui::TopLeft(530, 600, 220, 64),
             "Stall " + std::to_string(i + 1) + " of " + std::to_string(slotCount), 28,
             ui::theme::kLightText);
    stable.stableHorseCameras.emplace_back(camera);
    auto& model = StageHorse(scene, root, Indexed("stableHorses", i), coat);
    model.gameObject().SetActive(false);
    stable.stableHorses.emplace_back(model);
  }
}

void BuildTrainingGround(Scene& scene, HorseStable& stable,
                         const std::shared_ptr<engine::Material>& coat) {
  auto& root = StageRoot(scene, "trainingGround", StageX(Stage::Upgrade));
  auto& camera = StageCamera(scene, &root, "horseUpgradeCamera");
  Backdrop(scene, &camera, "trainingGroundBackdrop",
           {palette::kSky, palette::kTreeline, palette::kGrass});
  for (const float railY : {470.0f, 505.0f}) {
    ui::Panel(scene, &camera, "fenceRailLeft", ui::TopLeft(0, railY, kHorseOpening.x, 10),
              palette::kFence, false);
    ui::Panel(scene, &camera, "fenceRailRight",
              ui::TopLeft(kHorseOpening.x + kHorseOpening.width, railY, 420, 10), palette::kFence,
              false);
  }
  stable.horseUpgradeCamera = &camera;
  stable.outDoorsUpgradeHorse = &StageHorse(scene, root, "outDoorsUpgradeHorse", coat);
}

void BuildMarketStage(Scene& scene, HorseStable& stable,
                      const std::shared_ptr<engine::Material>& coat) {
  auto& root = StageRoot(scene, "marketStage", StageX(Stage::Market));
  auto& camera = StageCamera(scene, &root, "horseMarketCamera");
  Backdrop(scene, &camera, "marketBackdrop", {palette::kAwning, palette::kTent, palette::kSand});
  for (int stripe = 0; stripe < 16; stripe += 2)
    ui::Panel(scene, &camera, "awningStripe",
              ui::TopLeft(80.0f * static_cast<float>(stripe), 0, 80, kHorseOpening.y),
              palette::kTent, false);
  stable.horseMarketCamera = &camera;
  stable.marketHorse = &StageHorse(scene, root, "marketHorse", coat);
}

void BuildPenStages(Scene& scene, HorseStable& stable) {
  auto& breeding = StageRoot(scene, "breedingStage", StageX(Stage::Breeding));
  auto& breedingCamera = StageCamera(scene, &breeding, "breedingCamera");
  Backdrop(scene, &breedingCamera, "breedingBackdrop",
           {palette::kSky, palette::kTreeline, palette::kGrass});
  stable.breedingCamera = &breedingCamera;
  auto& foal = StageRoot(scene, "foalStage", StageX(Stage::Foal));
  auto& foalCamera = StageCamera(scene, &foal, "foalCamera");
  Backdrop(scene, &foalCamera, "foalBackdrop",
           {palette::kSky, palette::kTreeline, palette::kStraw});
  stable.foalCamera = &foalCamera;
}

// The cut-scene's camera is the scene's first, so that it is the one drawn while a cut-scene
// plays over a view; the cut-scene takes it under its own object when it is built.
void BuildCutsceneStage(Scene& scene, HorseStable& stable,
                        const std::shared_ptr<engine::Material>& coat) {
  auto& camera = scene.CreateObject("newHorseCutsceneCamera");
  camera.localPosition = {StageX(Stage::Cutscene), 0, -kCameraDistance};
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.pixelsPerUnit = kPixelsPerUnit;
  lens.viewDistance = kCameraViewDistance;
  auto& stage = StageRoot(scene, "cutsceneStage", StageX(Stage::Cutscene));
  stable.timelineMaleHorse = &StageHorse(scene, stage, "timelineMaleHorse", coat);
}

}  // namespace

std::string Indexed(const std::string& field, size_t index) {
  return field + "[" + std::to_string(index) + "]";
}

engine::Vec3 StageHorsePosition() {
  return kHorseOnStage;
}

void BuildStages(Scene& scene, HorseStable& stable, size_t slotCount,
                 const std::shared_ptr<engine::Material>& coat) {
  BuildBarn(scene, stable);
  BuildCutsceneStage(scene, stable, coat);
  BuildSlots(scene, stable, slotCount, coat);
  BuildTrainingGround(scene, stable, coat);
  BuildMarketStage(scene, stable, coat);
  BuildPenStages(scene, stable);
}

}  // namespace scenes::stable_parts
