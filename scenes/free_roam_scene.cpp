/*
 * Builds free roam in two scenes: BuildFreeRoam makes the player, horse, cameras, HUD and
 * managers, and BuildFreeRoamMeadow makes the ground, pond, props, paddock and navigation.
 * MeadowLoader asks for the meadow once the first scene starts, and the loader's OnLoad listeners
 * then put the player and the horse in place. Layers tie the two together: the meadow puts its
 * solids, pond bed and water on separate layers, and the player's and cameras' masks search for
 * exactly those. Both sides read the same meadow file, so the spawn point and the terrain come
 * from one source.
 */
#include "scenes/free_roam_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/level_collider.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/rigidbody.h"
#include "engine/ui_input_controls.h"
#include "engine/ui_shortcut.h"
#include "engine/virtual_camera.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/freeroam/activity_manager.h"
#include "game/freeroam/camera_manager.h"
#include "game/freeroam/controller_input_manager.h"
#include "game/freeroam/environment_scene_load_manager.h"
#include "game/freeroam/freeroam_content.h"
#include "game/freeroam/game_manager.h"
#include "game/freeroam/humanoid_behavior.h"
#include "game/freeroam/mission_flow.h"
#include "game/freeroam/pause_menu.h"
#include "game/freeroam/ui_manager.h"
#include "game/scene_names.h"
#include "scenes/free_roam_look.h"
#include "scenes/free_roam_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;
namespace fr = furlong::freeroam;
namespace look = freeroam_look;

constexpr uint32_t kSolidMask = kFreeRoamSolidMask;
// Kept apart from the solid mask because the water is a trigger: swimming has to find it, but feet
// must not stand on it.
constexpr uint32_t kWaterMask = engine::LayerBit(kFreeRoamWaterLayer);
// The upper limit for a ground tile's edge; the real edge is shrunk so that whole tiles fill a
// slab.
constexpr float kGroundTile = 8;

GameObject& Bone(Scene& scene, GameObject& parent, const std::string& name, Vec3 at) {
  GameObject& bone = scene.CreateObject(name, &parent);
  bone.localPosition = at;
  return bone;
}

// The physics body, capsule and controller sit on the root, while the animator and its bones sit
// on a child model. The controller moves the root and drives the animator through the pointer set
// below.
GameObject& BuildPlayer(Scene& scene, const fr::CharacterContent& content) {
  GameObject& player = scene.CreateObject("player");
  player.tag = "Player";
  player.layer = kFreeRoamPlayerLayer;
  auto& body = player.AddComponent<engine::Rigidbody>();
  body.freezeRotation = true;
  auto& capsule = player.AddComponent<engine::Collider>();
  capsule.shape = engine::ColliderShape::kCapsule;
  capsule.radius = content.capsuleRadius;
  capsule.height = content.capsuleHeight;
  // The capsule is placed by its middle: a bottom of 0 and a height of 1.8 put the centre at 0.9,
  // so the object's origin stays at the feet.
  capsule.center = {0, content.capsuleBottom + content.capsuleHeight / 2, 0};

  GameObject& model = scene.CreateObject("model", &player);
  model.layer = kFreeRoamPlayerLayer;
  auto& animator = model.AddComponent<engine::Animator>();
  for (const auto& state : content.states) animator.AddState(state);
  // The state is picked by name, so the content must define "Locomotion" and the states must be
  // added before this.
  animator.CrossFade("Locomotion", 0);
  for (const auto& [name, at] : content.bones) Bone(scene, model, name, at);
  // So missions can give the player lines and actions; its name comes with the missions.
  model.AddComponent<fr::HumanoidBehavior>();
  auto& feet = model.AddComponent<engine::FootPlacement>();
  // These names must match bones from the content created just above; they are the same strings as
  // kLeftLegBone and kRightLegBone.
  feet.feet = {"LeftLeg", "RightLeg"};
  feet.groundMask = kSolidMask;

  GameObject& ripples = scene.CreateObject("swimRipples", &player);
  auto& particles = ripples.AddComponent<engine::ParticleSystem>();
  // Off at the start, so no rings show while the player is on land.
  ripples.SetActive(false);
  player.AddComponent<fr::CharacterFx>().SwimParticle = &particles;

  auto& controller = player.AddComponent<fr::CharacterController>();
  content.controller.ApplyTo(controller);
  controller.m_Character = &animator;
  controller.m_Grounder = std::make_shared<fr::Grounder>(content.grounder);
  controller.ForwardMask = kSolidMask;
  controller.GroundMask = kSolidMask;
  // Water is sought on the water layer only, while dives are checked against the ground and the
  // pond bed. Both masks come from here and not from the content, so they stay in step with the
  // layers the meadow uses.
  auto swimming = std::make_shared<fr::Swiming>(content.swimming);
  swimming->WaterMask = kWaterMask;
  swimming->DiveObstacleMask = kSolidMask;
  controller.m_Abilities.push_back(swimming);
  player.AddComponent<fr::ControllerInputManager>();
  return player;
}

// The main camera carries the brain, and the free-look orbit is a separate object that follows the
// player. The manager is filled last because it keeps pointers to the objects and components made
// before it.
void BuildCameras(Scene& scene, const fr::CharacterContent& content, GameObject& player) {
  GameObject& main = scene.CreateObject("mainCamera");
  auto& camera = main.AddComponent<engine::Camera>();
  camera.viewDistance = 120;
  auto& brain = main.AddComponent<engine::CameraBrain>();

  GameObject& rig = scene.CreateObject("cameraRig");
  GameObject& pivot = scene.CreateObject("followTarget", &rig);
  pivot.localPosition = content.followTargetOffset;
  GameObject& orbit = scene.CreateObject("freeLook");
  auto& freeLook = orbit.AddComponent<engine::FreeLookCamera>();
  freeLook.follow = &player;
  freeLook.xAxis.maxSpeed = content.xSpeed;
  freeLook.yAxis.maxSpeed = content.ySpeed;
  // The orbit has three rigs, so the content has to supply three.
  for (int i = 0; i < 3; ++i) freeLook.rigs[i] = content.rigs[i];
  freeLook.fieldOfView = content.fieldOfView;
  // Props and fences share the ground layer, so they count as obstacles along with the terrain,
  // while the water does not.
  freeLook.obstacleMask = kSolidMask;
  freeLook.xAxis.inputAxisName = "Mouse X";
  freeLook.yAxis.inputAxisName = "Mouse Y";
  GameObject& shaker = scene.CreateObject("cameraShaker");

  auto& manager = scene.CreateObject("cameraManager").AddComponent<fr::CameraManager>();
  manager.CameraBrain = &brain;
  manager.FollowTarget = &pivot;
  manager.MainCamera = {&freeLook};
  manager.DefaultCameraShaker = &shaker.AddComponent<engine::ImpulseSource>();
  manager.m_TurnSpeed = content.turnSpeed;
}

// The mission result panels, each with the one button that leads on.
void BuildResultPanels(Scene& scene, GameObject& canvas, fr::UIManager& ui) {
  // The last argument names the button object, and the same name is used below to find it again;
  // the two must change together.
  GameObject& complete = ui::MessagePanel(scene, &canvas, "MissionCompletePanel",
                                          "Mission complete!\nYour reward:", "nextButton");
  ui.MissionCompletePanel = &complete;
  // The card is found by the panel's name with "Card" added, so renaming the panel breaks this
  // lookup.
  ui.MissionRewardTxt =
      &ui::Text(scene, complete.FindChild("MissionCompletePanelCard"), "MissionRewardTxt",
                ui::Centered(0, 30, 300, 56), "", 44, ui::theme::kAccent);
  complete.SetActive(false);
  GameObject& failed = ui::MessagePanel(scene, &canvas, "MissionFailedPanel",
                                        "Mission failed.\nTime ran out!", "retryButton");
  ui.MissionFailedPanel = &failed;
  failed.SetActive(false);
  // The flow sits on the canvas and not on a panel, so hiding the panels does not switch it off.
  auto& flow = canvas.AddComponent<fr::MissionFlow>();
  // Neither lookup is checked for null, so the button names must match those given to
  // MessagePanel. The captions are set here because the panels were given object names, not words
  // to show.
  flow.nextButton = complete.FindChild("nextButton")->GetComponent<engine::Button>();
  flow.nextButton->caption = "Next";
  ui::Recolour(*flow.nextButton, ui::theme::kPrimaryButton);
  flow.retryButton = failed.FindChild("retryButton")->GetComponent<engine::Button>();
  flow.retryButton->caption = "Retry";
  ui::Recolour(*flow.retryButton, ui::theme::kPrimaryButton);
}

// A finger on the button holds the input table's button of that name, as its key does.
void HoldsInput(engine::Button& button, const std::string& name) {
  engine::Input& input = button.world().input();
  // The name is copied into both listeners because the parameter ends with this call, whereas the
  // input is held by reference and has to outlive the button.
  button.onPress.AddPersistentListener([&input, name] { input.SetButton(name, true); });
  button.onRelease.AddPersistentListener([&input, name] { input.SetButton(name, false); });
}

// Fills the UIManager with pointers to the widgets as it makes them. BuildFreeRoam reads those
// pointers afterwards and also finds "ControlsGroup" by name, so that name is part of the
// contract.
void BuildHud(Scene& scene, fr::UIManager& ui) {
  GameObject& canvas = ui::Node(scene, nullptr, "hud", ui::Fill());
  GameObject& controls = ui::Node(scene, &canvas, "ControlsGroup", ui::Fill());
  ui.ControlsGroup = &controls.AddComponent<engine::Group>();
  ui::Panel(scene, &controls, "stick", ui::Pinned(0, 1, 40, -40, 220, 220), {1, 1, 1, 0.25f}, true)
      .AddComponent<engine::TouchStick>();
  ui::Panel(scene, &controls, "lookPad", ui::Pinned(1, 0.5f, -40, 0, 360, 420), {1, 1, 1, 0.08f},
            true)
      .AddComponent<engine::TouchLookPad>();
  HoldsInput(
      ui::MakeButton(scene, &controls, "jumpButton", ui::Pinned(1, 1, -40, -40, 130, 130), "Jump"),
      "Jump");
  HoldsInput(
      ui::MakeButton(scene, &controls, "runButton", ui::Pinned(1, 1, -190, -40, 110, 110), "Run"),
      "Run");
  ui.ActionButton =
      &ui::ColouredButton(scene, &controls, "ActionButton", ui::Pinned(1, 1, -40, -190, 110, 110),
                          "E", ui::theme::kPrimaryButton);
  // The input button that presses it (the window's E).
  auto& interact = controls.AddComponent<engine::ButtonShortcut>();
  // The key presses the on-screen button itself, so both ways of acting run the same listeners.
  interact.inputButton = "Interact";
  interact.button = ui.ActionButton;
  GameObject& indicators = ui::Node(scene, &canvas, "HUDIndicatorGroup", ui::Fill());
  ui.HUDIndicatorGroup = &indicators.AddComponent<engine::Group>();
  ui.RewardCoinsTxt = &ui::Text(scene, &indicators, "RewardCoinsTxt",
                                ui::Pinned(0, 0, 40, 30, 240, 40), "0", 28, ui::theme::kLightText);
  BuildResultPanels(scene, canvas, ui);

  auto& pause = canvas.AddComponent<fr::PauseMenu>();
  pause.pauseButton =
      &ui::MakeButton(scene, &canvas, "pauseButton", ui::Pinned(1, 0, -30, 30, 90, 60), "II");
  GameObject& panel = ui::Panel(scene, &canvas, "pausePanel", ui::Fill(), {0, 0, 0, 0.6f}, true);
  pause.pausePanel = &panel;
  pause.resumeButton =
      &ui::MakeButton(scene, &panel, "resumeButton", ui::Centered(0, -50, 260, 70), "Resume");
  pause.leaveButton =
      &ui::MakeButton(scene, &panel, "leaveButton", ui::Centered(0, 50, 260, 70), "Leave");

  // Made after the canvas's other children, so the full-screen shade comes last among them.
  GameObject& loading = ui::Node(scene, &canvas, "Loading", ui::Fill());
  ui::Panel(scene, &loading, "loadingShade", ui::Fill(), {0.05f, 0.07f, 0.1f, 0.9f}, true);
  ui.Loading = &loading;
  ui.LoadingSlider =
      &ui::MakeSlider(scene, &loading, "LoadingSlider", ui::Centered(0, 60, 600, 24), 0, 1, 0);
  ui.LoadingText = &ui::Text(scene, &loading, "LoadingText", ui::Centered(0, 110, 200, 40), "0%",
                             26, ui::theme::kLightText);
  loading.SetActive(false);
}

// Starts the environment load once the scene has started.
class MeadowLoader : public engine::Component {
 protected:
  // By the time of Start, BuildFreeRoam has registered the load listeners and handed the loader
  // its widgets. Loading while the scene is still being built could finish before they are in
  // place.
  void Start() override {
    if (auto* loader = fr::EnvironmentSceneLoadManager::Instance())
      loader->LoadScene(furlong::scene::kFreeRoamMeadow);
  }
};

// Puts the player on the meadow's spawn point once the meadow is in, or on the spot of the
// activity that started with it.
void PlaceAtSpawn(const fr::MeadowContent& meadow) {
  fr::GameManager* manager = fr::GameManager::Instance();
  if (!manager || !manager->Player) return;
  // The spawn pose is set first as the fallback. An activity with its own starting position then
  // overrides it, and one without leaves the player at the spawn point.
  manager->Player->SetWorldPose(meadow.spawnPosition, engine::Quat::Euler(0, meadow.spawnYaw, 0));
  const fr::ActivityManager* activities = fr::ActivityManager::Instance();
  const fr::Activity* current = activities ? activities->currentActivity.get() : nullptr;
  if (current && current->PlayerInitPosition)
    manager->SetPlayerPosition(*current->PlayerInitPosition);
}

}  // namespace

// Each call makes a new material, so recolouring one object does not touch another. It also adds a
// renderer, so call it once per object.
engine::Renderer& Paint(GameObject& object, std::string mesh, engine::Color color) {
  auto& renderer = object.AddComponent<engine::Renderer>();
  renderer.mesh = std::move(mesh);
  auto material = std::make_shared<engine::Material>();
  material->color = color;
  renderer.sharedMaterials = {material};
  return renderer;
}

GameObject& Block(Scene& scene, const std::string& name, std::string_view mesh, Vec3 center,
                  Vec3 size, engine::Quat rotation, engine::Color color, int layer, bool trigger) {
  GameObject& block = scene.CreateObject(name);
  // The block has no parent, so this is a world position, and it is the middle of the box. Callers
  // that want the top at a given height lower the centre by half the thickness.
  block.localPosition = center;
  block.localRotation = rotation;
  block.localScale = size;
  block.layer = layer;
  auto& collider = block.AddComponent<engine::Collider>();
  collider.shape = engine::ColliderShape::kBox;
  collider.size = size;
  collider.isTrigger = trigger;
  Paint(block, std::string(mesh), color);
  return block;
}

namespace {

// One tile of the hilly ground, its heights sampled from the meadow's hills; the window draws
// it from its heightfield.
GameObject& GroundTile(Scene& scene, const std::string& name, const fr::MeadowContent& meadow,
                       engine::Vec2 corner, engine::Vec2 size) {
  const float thick = meadow.groundThickness;
  GameObject& tile = scene.CreateObject(name);
  // The corner is the tile's low x and z edge. Lowering the middle by half the thickness puts the
  // slab's top at height 0, the level the hills are measured from.
  tile.localPosition = {corner.x + size.x / 2, -thick / 2, corner.y + size.y / 2};
  tile.localScale = {size.x, thick, size.y};
  tile.layer = kFreeRoamGroundLayer;
  // Counts sample points, one more than the intervals: a length of 8 with a spacing of 3 needs 3
  // intervals and so 4 points. There are at least 2 points, which keeps the divisions by columns -
  // 1 and rows - 1 below from dividing by zero. The spacing must be above zero.
  const auto samples = [&](float length) {
    return 1 + std::max(1, static_cast<int>(std::ceil(length / meadow.groundSampleSpacing)));
  };
  const int columns = samples(size.x), rows = samples(size.y);
  std::vector<float> heights;
  heights.reserve(static_cast<size_t>(columns * rows));
  // Heights go in row by row, with x running fastest. They are sampled at world positions, first
  // and last points on the tile's edges, so neighbours in a slab sample the same spots along their
  // shared edge and meet without a step.
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i)
      heights.push_back(fr::GroundHeight(
          meadow, corner.x + size.x * static_cast<float>(i) / static_cast<float>(columns - 1),
          corner.y + size.y * static_cast<float>(j) / static_cast<float>(rows - 1)));
  auto& ground = tile.AddComponent<engine::HeightfieldCollider>();
  // Moves the field's origin from the tile's middle back to its low corner and up to height 0,
  // undoing the offset in localPosition. The sampled heights then count as world heights.
  ground.center = {-size.x / 2, thick / 2, -size.y / 2};
  ground.SetHeights(columns, rows, size, std::move(heights));
  Paint(tile, std::string(look::kGroundMesh), meadow.groundColor);
  return tile;
}

}  // namespace

// The order matters: the loader must exist before the horse adds its listener, the player before
// the cameras that follow it, and the HUD before the path guide and the loader use its widgets.
void BuildFreeRoam(Scene& scene) {
  const auto content =
      fr::ReadCharacterContent(furlong::ContentFolder() / "freeroam" / "character.json");
  auto& game = scene.CreateObject("gameManager").AddComponent<fr::GameManager>();
  auto& loader =
      scene.CreateObject("environmentLoader").AddComponent<fr::EnvironmentSceneLoadManager>();
  // Registered before the follower horse's listener, which places the horse by the player's pose
  // and so needs the player on the spot first.
  loader.OnLoad.AddPersistentListener([] {
    PlaceAtSpawn(fr::ReadMeadowContent(furlong::ContentFolder() / "freeroam" / "meadow.json"));
  });
  auto& ui = scene.CreateObject("uiManager").AddComponent<fr::UIManager>();
  GameObject& player = BuildPlayer(scene, content);
  game.Player = &player;
  AddBootSteps(scene, content, player);
  BuildFollowerHorse(scene, content, loader);
  BuildCameras(scene, content, player);
  BuildHud(scene, ui);
  // The result of Find is dereferenced unchecked, so this has to come after BuildHud.
  BuildPathGuide(scene, content, *scene.Find("ControlsGroup"));
  // The widgets exist only once BuildHud has run, which is why the loader gets them here and not
  // where it is created.
  loader.Loading = ui.Loading.get();
  loader.LoadingSlider = ui.LoadingSlider;
  loader.LoadingText = ui.LoadingText;
  scene.CreateObject("meadowLoader").AddComponent<MeadowLoader>();
}

void BuildFreeRoamMeadow(Scene& scene) {
  const auto meadow = fr::ReadMeadowContent(furlong::ContentFolder() / "freeroam" / "meadow.json");
  // The pond's corners are flat pairs, with y standing for the world's z.
  const float half = meadow.groundHalfSize, thick = meadow.groundThickness;
  const engine::Vec2 lo = meadow.pondMin, hi = meadow.pondMax;
  const engine::Quat level;
  // Ground round the pond's hole, in four slabs.
  struct Slab {
    const char* name;
    float x0, x1, z0, z1;
  };
  // West and east run the full depth, and south and north fill only the pond's width, so the slabs
  // meet without overlapping. With half = 50 and a pond from x 10 to 20 and z 0 to 12, west covers
  // x -50 to 10, east 20 to 50, south z -50 to 0 and north 12 to 50.
  const Slab slabs[] = {{"groundWest", -half, lo.x, -half, half},
                        {"groundEast", hi.x, half, -half, half},
                        {"groundSouth", lo.x, hi.x, -half, lo.y},
                        {"groundNorth", lo.x, hi.x, hi.y, half}};
  // In tiles, so the physics' broad phase can pass over the ground far from a ray.
  for (const Slab& slab : slabs) {
    // Rounding up and then dividing makes the tiles fit exactly: a slab 60 wide gives ceil(7.5) =
    // 8 tiles of 7.5 each.
    const int across = static_cast<int>(std::ceil((slab.x1 - slab.x0) / kGroundTile));
    const int along = static_cast<int>(std::ceil((slab.z1 - slab.z0) / kGroundTile));
    const float width = (slab.x1 - slab.x0) / static_cast<float>(across);
    const float depth = (slab.z1 - slab.z0) / static_cast<float>(along);
    // The index i * along + j differs for each tile of a slab: with along = 3, column 1 and row 2
    // give 5. It goes into the tile's name.
    for (int i = 0; i < across; ++i)
      for (int j = 0; j < along; ++j)
        GroundTile(
            scene, engine::Indexed(slab.name, static_cast<size_t>(i * along + j)), meadow,
            {slab.x0 + width * static_cast<float>(i), slab.z0 + depth * static_cast<float>(j)},
            {width, depth});
  }
  // A ramp down from the south bank to the floor, then the floor.
  const float depth = -meadow.pondFloorHeight;
  // The floor height is negative, so depth is positive. A depth of 3 over a ramp length of 4 gives
  // a slope of about 36.9 degrees and a run of 5, with rampDown (0, -0.6, 0.8) and rampUp (0, 0.8,
  // 0.6).
  const float slope = std::atan2(depth, meadow.rampLength);
  const float rampRun = std::sqrt(depth * depth + meadow.rampLength * meadow.rampLength);
  const Vec3 rampTop{(lo.x + hi.x) / 2, 0, lo.y};
  const Vec3 rampDown{0, -std::sin(slope), std::cos(slope)};
  const Vec3 rampUp{0, std::cos(slope), std::sin(slope)};
  // The centre lies half the run down the slope and then half the thickness below the surface. The
  // top face thus starts at the bank's edge and ends at the floor's height.
  Block(scene, "pondRamp", look::kBoxMesh,
        rampTop + rampDown * (rampRun / 2) - rampUp * (thick / 2), {hi.x - lo.x, thick, rampRun},
        engine::Quat::AxisAngle({1, 0, 0}, slope), meadow.pondFloorColor, kFreeRoamPondBedLayer,
        false);
  // The floor starts where the ramp ends, so the ramp's length must be less than the pond's extent
  // in z, or the floor has no depth left.
  const float floorZ0 = lo.y + meadow.rampLength;
  Block(scene, "pondFloor", look::kBoxMesh,
        {(lo.x + hi.x) / 2, meadow.pondFloorHeight - thick / 2, (floorZ0 + hi.y) / 2},
        {hi.x - lo.x, thick, hi.y - floorZ0}, level, meadow.pondFloorColor, kFreeRoamPondBedLayer,
        false);
  // The water layer is a thin trigger slab at the surface: rays from above find it.
  Block(scene, "pondWater", look::kWaterMesh,
        {(lo.x + hi.x) / 2, meadow.waterLevel - 0.05f, (lo.y + hi.y) / 2},
        {hi.x - lo.x, 0.1f, hi.y - lo.y}, level, meadow.waterColor, kFreeRoamWaterLayer, true);
  // Props go on the ground layer, so the player can stand on them and the camera treats them as
  // obstacles.
  for (const auto& prop : meadow.props)
    Block(scene, prop.name, prop.mesh, prop.position, prop.size,
          engine::Quat::Euler(prop.pitch, prop.yaw, 0), prop.color, kFreeRoamGroundLayer, false);
  BuildPaddock(scene, meadow);
  // The surface picks objects by layer, which is why the pond bed and the water have layers of
  // their own: the content can list each as walkable or carved.
  AddMeadowNavigation(scene, meadow);
}

}  // namespace scenes
