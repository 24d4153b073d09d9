/*
 * Builds the player's racer and its opponents. A racer is a cart on the track path that carries
 * two rail boxes and, set across it in a lane, the object with the Racer, its sensor, horse model
 * and jockey. BuildRacers makes the player first, adds the trail, follow cameras and hoof sound
 * that the opponents go without, then puts the opponents in the lanes left over. The racers start
 * from one shared coat and one jockey palette, and take their tuning from RaceContent.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/path.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/frontend/apply_selected_color.h"
#include "game/frontend/jockey_colors.h"
#include "game/progress/pref_keys.h"
#include "game/race/hoof_beats.h"
#include "game/race/racer.h"
#include "game/race/racer_detector.h"
#include "game/race/rail_guards.h"
#include "game/roster/horse_model.h"
#include "game/sound/sound_effect.h"
#include "scenes/gameplay_scene.h"
#include "scenes/gameplay_scene_parts.h"
#include "scenes/ui_kit.h"

namespace scenes::gameplay_parts {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Scene;
using engine::Vec3;
using furlong::race::Racer;

// In path units of 50 metres: a rail box is 1 metre thick, 2 metres high and 6 metres long.
constexpr float kRailThickness = 0.02f;
constexpr float kRailHeight = 0.04f;
constexpr float kRailLength = 0.12f;

float Degrees(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

// The pitch is applied first and the yaw then turns the tilted view about the vertical, which
// keeps the horizon level. With the factors swapped, a camera that has both angles would lean to
// one side.
Quat Facing(float yawDegrees, float pitchDegrees) {
  return Quat::AxisAngle({0, 1, 0}, Degrees(yawDegrees)) *
         Quat::AxisAngle({1, 0, 0}, Degrees(pitchDegrees));
}

// `field` points to a member of Racer, which lets one loop store the cameras in their different
// fields. Positions are relative to the racer in path units, so 0.17 behind it is 8.5 metres; the
// angles are in degrees.
struct FollowCamera {
  const char* name;
  engine::Ref<GameObject> Racer::*field;
  Vec3 position;
  float yaw, pitch;
};

// Behind the horse; swung out to the side it moves to; and ahead of it looking back.
constexpr FollowCamera kFollowCameras[] = {
    {"frontCam", &Racer::frontCam, {0, 0.056f, -0.17f}, 0, 9},
    {"leftCam", &Racer::leftCam, {-0.07f, 0.056f, -0.15f}, 16, 9},
    {"rightCam", &Racer::rightCam, {0.07f, 0.056f, -0.15f}, -16, 9},
    {"backCam", &Racer::backCam, {0, 0.06f, 0.2f}, 180, 8},
};

// Boxes riding beside the racer at the rails: its side rays find them at the track's edges.
furlong::race::RailGuards& AddRails(Scene& scene, GameObject& cart, const std::string& name,
                                    const RaceContent& content) {
  auto& guards = cart.AddComponent<furlong::race::RailGuards>();
  guards.railOffset = content.field.railOffset;
  // Beyond the side rays by what a horse can strafe in a slow frame.
  guards.reach =
      std::max(content.sensor.detectionDistanceLeft, content.sensor.detectionDistanceRight) +
      content.racers.strafeSpeed * static_cast<float>(engine::Clock::kMaximumDeltaTime);
  for (const float side : {-1.0f, 1.0f}) {
    auto& rail = scene.CreateObject(name + (side < 0 ? "InsideRail" : "OutsideRail"), &cart);
    // The centre lies half a thickness beyond railOffset, which puts the face towards the horse
    // exactly at the offset, and half the height up, so that the box stands on the ground. Side -1
    // is the inside rail.
    rail.localPosition = {side * (guards.railOffset + kRailThickness / 2), kRailHeight / 2, 0};
    rail.layer = kRailLayer;
    auto& box = rail.AddComponent<engine::Collider>();
    box.shape = engine::ColliderShape::kBox;
    box.size = {kRailThickness, kRailHeight, kRailLength};
    (side < 0 ? guards.inside : guards.outside) = &box;
  }
  return guards;
}

engine::Renderer& AddLook(Scene& scene, GameObject& parent, const std::string& name,
                          std::string_view mesh, engine::Color colour) {
  auto& renderer = scene.CreateObject(name, &parent).AddComponent<engine::Renderer>();
  renderer.mesh = mesh;
  // A material of its own for this look, so that recolouring one jockey leaves the others as they
  // are.
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = colour;
  renderer.sharedMaterials = {material};
  return renderer;
}

void AddFollowCameras(Scene& scene, GameObject& racerObject, Racer& racer, RaceManager& race) {
  // Parented to the racer object and not to the cart, so the cameras follow the horse when it
  // moves across the track.
  auto& cameras = scene.CreateObject("playerCams", &racerObject);
  race.playerCams = &cameras;
  for (const FollowCamera& spot : kFollowCameras) {
    auto& camera = scene.CreateObject(spot.name, &cameras);
    camera.localPosition = spot.position;
    camera.localRotation = Facing(spot.yaw, spot.pitch);
    AddRaceCamera(camera);
    // The introduction shows the start; the racer takes over its cameras once it runs.
    camera.SetActive(false);
    // Member access binds tighter than .*, so this reads as racer.*(spot.field); for the first
    // entry it sets racer.frontCam.
    racer.*spot.field = &camera;
  }
}

// What differs from one racer to the next; BuildRacer takes the rest from RaceContent. The callers
// fill it by position in braces, so a change in the order of the fields must be made there too.
struct RacerSpec {
  std::string name;
  std::string modelName;
  bool isAI;
  float lane;
  engine::Color jockey;
  float maxStartingSpeed;
};

// References to components that belong to the scene's objects; this struct owns neither.
struct BuiltRacer {
  Racer& racer;
  furlong::roster::HorseMaterialChanges& model;
};

// The cart rides the path; the racer object is the horse with its jockey and its sensor, set
// in its lane across the cart.
BuiltRacer BuildRacer(Scene& scene, const RacerSpec& plan, const RaceContent& content,
                      const std::shared_ptr<engine::Material>& coat,
                      const std::vector<engine::Color>& jockeyPalette) {
  auto& cart = scene.CreateObject(plan.name + "Cart");
  auto& dolly = cart.AddComponent<engine::DollyCart>();
  furlong::race::RailGuards& rails = AddRails(scene, cart, plan.name, content);

  auto& object = scene.CreateObject(plan.name, &cart);
  // The lane is an offset across the cart, and the cart's own position is left to the path.
  object.localPosition = {plan.lane, 0, 0};
  object.layer = kSensorLayer;
  object.tag = plan.isAI ? kOpponentTag : std::string(race_look::kPlayerTag);
  auto& sensorBox = object.AddComponent<engine::Collider>();
  sensorBox.shape = engine::ColliderShape::kBox;
  sensorBox.size = content.field.horseSize;
  // Raised by half its height so that the box stands on the ground instead of being centred on it.
  sensorBox.center = {0, content.field.horseSize.y / 2, 0};

  // The rails were added to the cart before this object existed, so they are told of their horse
  // here.
  rails.horse = &object;
  auto& racer = object.AddComponent<Racer>();
  racer.is_AI = plan.isAI;
  racer.racerDollyCart = &dolly;
  racer.racerMesh = &object;
  racer.maxStartingSpeed = plan.maxStartingSpeed;
  racer.maxStamina = content.racers.maxStamina;
  racer.staminaConsumptionRate = content.racers.staminaConsumptionRate;
  racer.staminaRecoveryRate = content.racers.staminaRecoveryRate;
  racer.breakingForce = content.racers.breakingForce;
  racer.speedMultiplier = content.racers.speedMultiplier;
  racer.strafeSpeed = content.racers.strafeSpeed;

  auto& sensor = object.AddComponent<furlong::race::RacerDetector>();
  sensor.SetRacer(racer);
  sensor.detectionDistanceFront = content.sensor.detectionDistanceFront;
  sensor.detectionDistanceRight = content.sensor.detectionDistanceRight;
  sensor.detectionDistanceLeft = content.sensor.detectionDistanceLeft;
  sensor.detectionDistanceBack = content.sensor.detectionDistanceBack;
  // Despite the field's name the mask takes in the rails as well as the racers; without the rail
  // layer the side rays would pass through the guard boxes.
  sensor.opponentRacer = engine::LayerBit(kSensorLayer) | engine::LayerBit(kRailLayer);
  racer.racerDetector = &sensor;

  auto& model = furlong::roster::BuildHorseModel(scene, plan.modelName, &object, coat);
  // The model is built in metres.
  model.gameObject().localScale = Vec3{1, 1, 1} * (1 / engine::kMetresPerPathUnit);
  racer.horseAnimator = &model.gameObject().AddComponent<engine::Animator>();
  // Beside the body, where the window looks for a horse's rider.
  auto& silks =
      AddLook(scene, model.gameObject(), plan.name + "Jockey", engine::kJockeyMesh, plan.jockey);
  racer.jockeySilks = &silks;
  // The player rides in the colour bought in the shop; the others in random shop colours.
  auto& paint = silks.gameObject().AddComponent<furlong::frontend::ApplySelectedColor>();
  paint.meshes = {&silks};
  paint.applyRandom = plan.isAI;
  paint.colors = jockeyPalette;
  racer.jockeyAnimator = &silks.gameObject().AddComponent<engine::Animator>();
  return {racer, model};
}

}  // namespace

void BuildRacers(Scene& scene, RaceManager& race, const RaceContent& content,
                 const std::shared_ptr<engine::Material>& coat) {
  // Centres the field on the path. Seven opponents and the player fill lanes 0 to 7, whose offsets
  // run from -3.5 to 3.5 lane spacings. The count is cast to float before halving, as whole-number
  // division would give 3 and push the field half a lane to one side.
  const auto laneOffset = [&](size_t lane) {
    return (static_cast<float>(lane) - static_cast<float>(furlong::race::kOpponentCount) / 2) *
           content.field.laneSpacing;
  };
  const std::vector<engine::Color> jockeyPalette =
      furlong::frontend::Palette(furlong::frontend::LoadJockeyColors(furlong::ContentFolder()));
  // The closing 0 is the player's maxStartingSpeed; only the opponents take theirs from the
  // content lists.
  const BuiltRacer built =
      BuildRacer(scene,
                 {"racerPlayer", "playerMaterialChanger", false,
                  laneOffset(content.field.playerLane), content.playerJockeyColor, 0},
                 content, coat, jockeyPalette);
  Racer& player = built.racer;
  race.racerPlayer = &player;
  race.playerMaterialChanger = &built.model;
  race.playerAnimator = player.horseAnimator;
  auto& trail = AddLook(scene, player.gameObject(), "speedTrail", race_look::kSpeedTrailMesh,
                        ui::theme::kSpeedTrail);
  trail.gameObject().SetActive(false);
  player.speedTrail = &trail.gameObject();
  AddFollowCameras(scene, player.gameObject(), player, race);
  auto& hooves = player.gameObject().AddComponent<engine::AudioSource>();
  hooves.clip = furlong::sound::ClipOf(furlong::sound::SoundEffect::Hooves);
  auto& gallop = player.gameObject().AddComponent<furlong::race::HoofBeats>();
  gallop.racer = &player;
  gallop.source = &hooves;

  // The opponents take their start when the scene starts, so the scene picks it now.
  const bool firstRace =
      !furlong::progress::IsSet(scene.world().prefs(), furlong::progress::kFirstPlay);
  // While the kFirstPlay preference is unset, the first race's list is used. Whichever list is
  // chosen must hold a speed for every opponent, because it is indexed by `i` below, and so must
  // opponentJockeyColors.
  const std::vector<float>& startingSpeeds =
      firstRace ? content.firstRaceOpponentMaxStartingSpeeds : content.opponentMaxStartingSpeeds;
  size_t lane = 0;
  // `i` counts opponents and `lane` counts lanes, which run one ahead once the player's has been
  // passed. With the player in lane 3, opponents 0 to 2 take lanes 0 to 2 and opponents 3 to 6
  // take lanes 4 to 7.
  for (size_t i = 0; i < furlong::race::kOpponentCount; ++i, ++lane) {
    if (lane == content.field.playerLane) ++lane;
    const BuiltRacer opponent =
        BuildRacer(scene,
                   {ui::Indexed("racerAI", i), ui::Indexed("aiHorseMaterial", i), true,
                    laneOffset(lane), content.opponentJockeyColors[i], startingSpeeds[i]},
                   content, coat, jockeyPalette);
    // The two lists grow together, so the same index gives an opponent and its horse's material
    // changer.
    race.racerAI.emplace_back(opponent.racer);
    race.aiHorseMaterial.emplace_back(opponent.model);
  }
}

}  // namespace scenes::gameplay_parts
