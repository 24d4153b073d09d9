#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/path.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/timeline.h"
#include "game/race/finish_camera.h"
#include "game/race/finish_line_trigger.h"
#include "game/stable/timeline_controller.h"
#include "scenes/gameplay_scene.h"
#include "scenes/gameplay_scene_parts.h"
#include "scenes/ui_kit.h"

namespace scenes::gameplay_parts {
namespace {

using engine::Color;
using engine::Quat;
using engine::Scene;
using engine::Vec3;

// Turf and dirt, course by course.
constexpr Color kGoings[] = {ui::theme::kTurfGoing, ui::theme::kDirtGoing};
constexpr float kFinishLineDepth = 0.02f;
constexpr float kFinishLineHeight = 0.1f;
constexpr float kIntroPitch = 14;
constexpr float kRaceFieldOfView = 50;

float Degrees(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

// Looking along +Z turned by yaw (to the right) and then tipped down by pitch.
Quat Facing(float yawDegrees, float pitchDegrees) {
  return Quat::AxisAngle({0, 1, 0}, Degrees(yawDegrees)) *
         Quat::AxisAngle({1, 0, 0}, Degrees(pitchDegrees));
}

engine::GameObject& CameraObject(Scene& scene, const std::string& name, engine::GameObject* parent,
                                 Vec3 position, Quat rotation) {
  auto& object = scene.CreateObject(name, parent);
  object.localPosition = position;
  object.localRotation = rotation;
  AddRaceCamera(object);
  return object;
}

// Fails the build when a race of the tier table would run past its course's end.
void CheckCourseFitsRaces(const RaceManager& race, size_t index, const engine::Path& path,
                          const RaceContent& content) {
  for (const auto& tier : race.tiers) {
    if (index >= tier.races.size()) continue;
    const auto& entry = tier.races[index];
    const float needed = entry.trackLength / engine::kMetresPerPathUnit + content.field.runOut;
    if (path.PathLength() < needed)
      throw std::runtime_error("race.json: course \"" + content.courses[index].name + "\" is " +
                               std::to_string(path.PathLength()) + " units long, but race " +
                               entry.race + " of " + tier.tierName + " needs " +
                               std::to_string(needed));
  }
}

struct CameraSpot {
  Vec3 position;
  float yaw, pitch;
};

// Beside the line, high over it, and low in front of it, looking back at the horses coming.
constexpr CameraSpot kFinishCameraSpots[] = {
    {{0.32f, 0.06f, 0.26f}, -139, 6},
    {{0.5f, 0.22f, 0.02f}, -90, 22},
    {{0.04f, 0.035f, 0.4f}, 180, 3},
};

}  // namespace

engine::Camera& AddRaceCamera(engine::GameObject& object) {
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = kRaceFieldOfView;
  camera.nearClipPlane = 0.2f / engine::kMetresPerPathUnit;
  return camera;
}

void BuildCourses(Scene& scene, RaceManager& race, const RaceContent& content) {
  for (size_t i = 0; i < content.courses.size(); ++i) {
    // The course's scenery is its track; a path at the root is the cheapest to follow.
    auto& course = scene.CreateObject(ui::Indexed("raceCourses", i));
    race.raceCourses.emplace_back(course);
    auto& path = course.AddComponent<engine::Path>();
    path.SetWaypoints(content.courses[i].waypoints, false);
    CheckCourseFitsRaces(race, i, path, content);
    race.racePaths.emplace_back(path);

    auto& going = course.AddComponent<engine::Renderer>();
    going.mesh = race_look::kTrackMesh;
    auto material = std::make_shared<engine::Material>();
    material->name = content.courses[i].name;
    material->color = kGoings[i % std::size(kGoings)];
    material->SetFloat(race_look::kHalfWidthProperty, content.field.railOffset);
    going.sharedMaterials = {material};
    course.SetActive(false);
  }
}

void BuildFinishLine(Scene& scene, RaceManager& race, const RaceContent& content) {
  auto& line = scene.CreateObject(race_objects::kFinishLine);
  auto& trigger = line.AddComponent<furlong::race::FinishLineTrigger>();
  trigger.raceManager = &race;
  trigger.TriggerTags = {std::string(race_look::kPlayerTag), kOpponentTag};
  auto& volume = line.AddComponent<engine::Collider>();
  volume.shape = engine::ColliderShape::kBox;
  volume.isTrigger = true;
  volume.size = {2 * content.field.railOffset, kFinishLineHeight, kFinishLineDepth};
  volume.center = {0, kFinishLineHeight / 2, 0};

  auto& look = line.AddComponent<engine::Renderer>();
  look.mesh = race_look::kFinishLineMesh;
  auto material = std::make_shared<engine::Material>();
  material->name = "finishLine";
  material->SetFloat(race_look::kHalfWidthProperty, content.field.railOffset);
  look.sharedMaterials = {material};
  race.finishLine = &line;

  // The cameras stand at the root: they follow the player past the line once shown.
  for (size_t i = 0; i < content.courses.size(); ++i) {
    const CameraSpot& spot = kFinishCameraSpots[i % std::size(kFinishCameraSpots)];
    auto& camera = CameraObject(scene, ui::Indexed("finishCams", i), nullptr, spot.position,
                                Facing(spot.yaw, spot.pitch));
    auto& follow = camera.AddComponent<furlong::race::FinishCamera>();
    follow.player = race.racerPlayer;
    follow.field = race.racerAI;
    follow.field.push_back(race.racerPlayer);
    camera.SetActive(false);
    race.finishCams.emplace_back(camera);
  }
  line.SetActive(false);
}

// Each fly-over sweeps in from high over the country behind the start, crosses behind the
// field and comes down to just behind it, where it holds, so the meter is watched from behind
// the horses. It flies on real time: the first race stands still at its meter meanwhile.
void BuildIntroductions(Scene& scene, RaceManager& race,
                        furlong::stable::TimelineManager& timelines, const RaceContent& content) {
  const engine::Ref<furlong::stable::TimelineManager> manager = &timelines;
  for (size_t i = 0; i < content.courses.size(); ++i) {
    auto& handle = scene.CreateObject(ui::Indexed("raceCourseTimelines", i))
                       .AddComponent<furlong::stable::TimelineController>();
    auto& cut = scene.CreateObject(ui::Indexed("courseIntro", i), &handle.gameObject());
    auto& director = cut.AddComponent<engine::TimelineDirector>();
    director.duration = content.courses[i].introSeconds;
    director.realTime = true;
    // Each course swoops in from its own side. A rig carries the camera across while the
    // camera comes down on it, so the two moves together bend the flight.
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const Vec3 rigFrom{1.2f * side, 0.45f, -1.2f};
    const Vec3 cameraFrom{-0.3f * side, 0.35f, -2.0f};
    const Vec3 behind{0, 0.1f, -0.6f};
    auto& rig = scene.CreateObject(ui::Indexed("courseIntroRig", i), &cut);
    rig.localPosition = rigFrom;
    auto& camera = CameraObject(scene, ui::Indexed("courseIntroCamera", i), &rig, cameraFrom,
                                Facing(0, kIntroPitch));
    director.moves.push_back({&rig, 0, 0.7 * director.duration, rigFrom, {}});
    director.moves.push_back(
        {&camera, 0.3 * director.duration, director.duration, cameraFrom, behind});
    director.played.AddListener([manager] {
      if (manager) manager->SkipButtonHandler(true);
    });
    director.stopped.AddListener([manager] {
      if (manager) manager->SkipButtonHandler(false);
    });
    cut.SetActive(false);
    handle.playableDirector = &director;
    race.raceCourseTimelines.emplace_back(handle);
  }
  auto& skip = ui::MakeButton(scene, nullptr, "SkipButton",
                              {{1, 0}, {1, 0}, {1, 0}, {-24, 130}, {170, 52}}, "Skip >>");
  skip.gameObject().SetActive(false);
  timelines.SkipButton = &skip;
}

}  // namespace scenes::gameplay_parts
