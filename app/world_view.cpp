/*
 * Builds lists of meshes, transforms and tints for one view of the world, without drawing. See
 * takes the active camera and adds the course, the level and the horses; SeeMounted frames a
 * single horse for a rectangle of the interface. Both place horses through AddHorse, which poses
 * them with the shared gait clock and rig, and both call Finish once everything is added. Mesh ids
 * refer to _meshes, so a scene has to be drawn with that same library.
 */
#include "app/world_view.h"

#include <algorithm>
#include <cmath>

#include "app/render_lookup.h"
#include "engine/ui.h"
#include "scenes/gameplay_scene.h"
#include "scenes/ui_kit_theme.h"

namespace app {

using engine::Mat4;
namespace {

using engine::Color;
using engine::Vec3;
namespace look = scenes::race_look;
namespace theme = scenes::ui::theme;

constexpr float kGroundShading = 0.35f;
// The grass around the course lies a little below the going, in world units.
constexpr float kGrassDrop = 0.004f;
// Where the crowd's stand stands from the finish line, in world units: beyond the inside rail
// and its verge, a little before the line, facing the finish cameras across the track.
constexpr float kStandOut = 0.14f;
constexpr float kStandBefore = 0.3f;
// The interface's horse is seen from its right, a little from the front.
constexpr float kMountedFieldOfView = 28;
constexpr float kMountedTurn = 0.35f;
constexpr Vec3 kMountedTarget{0, 1.15f, 0.15f};

// Eases from 0 to 1 with flat ends. Between 2 and 4.5, x = 3 gives t = 0.4 and a result of 0.16 *
// 2.2 = 0.352. The two edges must differ, or the division has no meaning.
float Smoothstep(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

const engine::Renderer* FindShown(const engine::World& world, std::string_view mesh) {
  const engine::Renderer* shown = nullptr;
  world.ForEachObject([&](engine::GameObject& object) {
    const auto* renderer = object.GetComponent<engine::Renderer>();
    if (!shown && renderer && renderer->isActiveAndEnabled() && renderer->mesh == mesh)
      shown = renderer;
  });
  return shown;
}

// A pointer that hangs over the player's horse, tip down.
MeshData MarkerMesh() {
  return Loft({{{0, 0, 0}, 0.0f, 0.0f}, {{0, 1, 0}, 1, 1}, {{0, 1.15f, 0}, 1, 1}}, 4, LoftAxis::Y);
}

}  // namespace

const engine::Renderer* MountedHorseBody(const engine::GameObject& model) {
  const engine::GameObject* anchor = model.parent();
  if (!anchor || !anchor->GetComponent<engine::UiRect>() || model.GetComponent<engine::UiRect>() ||
      !model.activeInHierarchy())
    return nullptr;
  return ChildLook(model, engine::kHorseBodyMesh);
}

Mat4 WorldMatrix(const engine::GameObject& object) {
  const Mat4 local = Mat4::Transform(object.localPosition, object.localRotation, object.localScale);
  // Walks up to the root on each call. Parents multiply from the left, so the object's own
  // transform applies first.
  return object.parent() ? WorldMatrix(*object.parent()) * local : local;
}

// _meshes is declared first in the class and so is built first; the other members are handed it,
// and _level also needs _primitives.
WorldView::WorldView()
    : _primitives(_meshes),
      _rig(_meshes),
      _track(_meshes),
      _level(_meshes, _primitives),
      _marker(_meshes.Add(MarkerMesh())) {}

std::optional<SceneView> WorldView::See(const engine::World& world, engine::Vec2 canvasSize) {
  const engine::Camera* camera = engine::ActiveCamera(world);
  if (!camera) return std::nullopt;
  const engine::GameObject& eye = camera->gameObject();
  SceneView scene =
      ViewFrom(WorldMatrix(eye).TransformPoint({}), eye.WorldRotation(), camera->fieldOfView,
               canvasSize.x / canvasSize.y, camera->nearClipPlane, camera->DrawDistance());
  AddCourse(scene, world);
  _level.SeeLevel(scene, world, *camera);
  AddHorses(scene, world, *camera);
  scene.Finish();
  _gaits.ForgetBefore(world.clock().time - 1);
  return scene;
}

SceneView WorldView::SeeMounted(const engine::World& world, const engine::Renderer& body,
                                engine::Rect rect) {
  const float aspect = rect.width / std::max(1.0f, rect.height);
  const float slope = std::tan(kMountedFieldOfView * engine::kDegToRad / 2);
  // Backs off until 1.3 m above and below the target and 1.75 m to each side fit, plus 0.4 m. The
  // slope is the tangent of 14 degrees, about 0.249: a square needs 7.02 for the width, so the eye
  // stands 7.42 away; at aspect 2 the height decides and it is 5.61.
  const float distance = std::max(1.3f / slope, 1.75f / (slope * aspect)) + 0.4f;
  const Vec3 away = engine::Normalized({std::cos(kMountedTurn), 0.12f, std::sin(kMountedTurn)});
  const Vec3 eye = kMountedTarget + away * distance;
  SceneView scene = ViewFrom(eye, engine::LookRotation(away * -1.0f), kMountedFieldOfView, aspect,
                             0.1f, distance * 3);
  scene.sky = false;
  scene.light.fogStart = scene.light.fogEnd = scene.farPlane * 10;
  AddHorse(scene, world, body, Mat4{}, 1);
  scene.Finish();
  return scene;
}

void WorldView::AddHorses(SceneView& scene, const engine::World& world,
                          const engine::Camera& camera) {
  world.ForEachObject([&](engine::GameObject& object) {
    const auto* body = object.GetComponent<engine::Renderer>();
    if (!body || !body->isActiveAndEnabled() || body->mesh != engine::kHorseBodyMesh) return;
    const engine::GameObject* model = object.parent();
    if ((model && MountedHorseBody(*model)) || !camera.Sees(object)) return;
    const Mat4 root = WorldMatrix(object);
    // A horse model is measured in metres, so the inverse of its scale turns world distances into
    // metres. At scale 0.1, an eye 0.3 units away is 3 m off, and Smoothstep gives an alpha of
    // 0.352.
    const float metres = 1 / root.LargestScale();
    const float distance = (root.TransformPoint(HorseRig::kBoundCentre) - scene.eye).Length();
    const float alpha = Smoothstep(kHiddenWithin, kSolidFrom, distance * metres);
    if (alpha <= 0) {
      ++scene.culled;
      return;
    }
    AddHorse(scene, world, *body, root, alpha);
    // The body hangs under a model and the model under the racer. Marks are added even when
    // AddHorse found the horse outside the view.
    if (const engine::GameObject* racer = model ? model->parent() : nullptr)
      AddRaceMarks(scene, *racer, root, static_cast<float>(world.clock().time));
  });
}

void WorldView::AddHorse(SceneView& scene, const engine::World& world, const engine::Renderer& body,
                         const Mat4& root, float alpha) {
  const float scale = root.LargestScale();
  if (!scene.Sees(root.TransformPoint(HorseRig::kBoundCentre), HorseRig::kBoundRadius * scale)) {
    ++scene.culled;
    return;
  }
  const HorseDress dress = DressOf(body, world.textures());
  HorsePose pose =
      _gaits.Advance(body.gameObject(), root.TransformPoint({}), world.clock().time, 1 / scale);
  pose.tail = dress.tail;
  pose.ridden = dress.ridden;
  const PosedHorse posed = _rig.Pose(pose);

  const auto palette = static_cast<uint32_t>(scene.palettes.size());
  scene.palettes.push_back(dress.palette);
  scene.horses.push_back({&body.gameObject(), pose, alpha, palette});
  const bool faded = alpha < 1;
  DrawItem item;
  item.tint = {1, 1, 1, alpha};
  item.palette = palette;
  item.shading = std::clamp(0.55f + dress.shade, 0.0f, 1.0f);
  if (faded) {
    // All parts of a fading horse share one new group number and one depth, that of the body's
    // centre and not each part's own.
    item.group = ++scene.groups;
    item.depth = scene.view.TransformPoint(root.TransformPoint(HorseRig::kBoundCentre)).z;
  }
  for (const PlacedPart& part : posed.parts) {
    item.mesh = part.mesh;
    item.model = root * part.transform;
    scene.Add(_meshes, item, faded);
  }
  DrawItem shadow;
  shadow.mesh = _primitives.shadow;
  // Lifted 2 cm so that shadow and ground do not flicker through each other. Its alpha below is
  // scaled by the horse's, so both fade together.
  shadow.model = root * Mat4::Translation({0, 0.02f, 0.05f}) * Mat4::Scaling({0.62f, 1, 1.35f});
  shadow.tint = {theme::kShadow.r, theme::kShadow.g, theme::kShadow.b, theme::kShadow.a * alpha};
  shadow.shading = 0;
  scene.Add(_meshes, shadow, true);
}

// The pointer over the player's horse, and the streaks its sprint leaves.
void WorldView::AddRaceMarks(SceneView& scene, const engine::GameObject& racer, const Mat4& root,
                             float time) {
  if (racer.tag == look::kPlayerTag) {
    DrawItem marker;
    marker.mesh = _marker;
    marker.model = root * Mat4::Translation({0, 2.6f + 0.06f * std::sin(time * 4), 0.25f}) *
                   Mat4::Scaling({0.2f, 0.3f, 0.2f});
    marker.tint = theme::kMarker;
    marker.shading = 0.4f;
    scene.Add(_meshes, marker, false);
  }
  if (!ChildLook(racer, look::kSpeedTrailMesh)) return;
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const auto row = static_cast<float>(i / 2);
    // The three rows run a third of a cycle apart. Age goes from 0 to 1 in 0.625 s, carrying a
    // streak from 1.2 m to 4.7 m behind while it fades, so it has vanished when it jumps back. At
    // time 0.5, row 1 has age 1.13 - 1 = 0.13.
    const float age = std::fmod(time * 1.6f + row * 0.33f, 1.0f);
    DrawItem streak;
    streak.mesh = _primitives.box;
    streak.model =
        root *
        Mat4::Translation({side * (0.55f + 0.12f * row), 0.7f + 0.45f * row, -1.2f - 3.5f * age}) *
        Mat4::Scaling({0.04f, 0.04f, 1.4f});
    streak.tint = {theme::kTrail.r, theme::kTrail.g, theme::kTrail.b, theme::kTrail.a * (1 - age)};
    streak.shading = 0;
    scene.Add(_meshes, streak, true);
  }
}

void WorldView::AddCourse(SceneView& scene, const engine::World& world) {
  const engine::Renderer* going = FindShown(world, look::kTrackMesh);
  const auto* path = going ? going->gameObject().GetComponent<engine::Path>() : nullptr;
  const engine::Material* material = going ? FirstMaterial(*going) : nullptr;
  // Without a shown track that has a path and a material, the grass, finish line and stand are
  // left out too.
  if (!path || !material) return;
  const float halfWidth = material->GetFloat(look::kHalfWidthProperty);
  DrawItem ground;
  ground.shading = kGroundShading;
  for (const MeshId piece : _track.Course(*path, halfWidth, material->color)) {
    ground.mesh = piece;
    scene.Add(_meshes, ground, false);
  }
  const float reach = scene.farPlane * 1.2f;
  ground.mesh = _track.grass();
  ground.depth = scene.farPlane;  // under everything: drawn last of the opaque
  // Follows the eye across the ground, so the grass stays centred under it. Its height comes from
  // the path's first point alone.
  ground.model =
      Mat4::Translation({scene.eye.x, path->EvaluatePosition(0).y - kGrassDrop, scene.eye.z}) *
      Mat4::Scaling({reach, 1, reach});
  scene.Add(_meshes, ground, false);

  const engine::Renderer* finish = FindShown(world, look::kFinishLineMesh);
  const engine::Material* line = finish ? FirstMaterial(*finish) : nullptr;
  if (!line) return;
  // The item is reused and still carries the far depth meant for the grass alone.
  ground.depth = 0;
  const float lineHalfWidth = line->GetFloat(look::kHalfWidthProperty);
  const Mat4 at = WorldMatrix(finish->gameObject());
  ground.mesh = _track.Finish(lineHalfWidth);
  ground.model = at;
  scene.Add(_meshes, ground, false);
  ground.mesh = _track.Stand();
  // Read from the right: metres become world units, a quarter turn about y sets the facing, then
  // the stand moves out past the line's end on the -x side.
  ground.model = at * Mat4::Translation({-lineHalfWidth - kStandOut, 0, -kStandBefore}) *
                 Mat4::Rotation(engine::Quat::AxisAngle({0, 1, 0}, engine::kPi / 2)) *
                 Mat4::Scaling(Vec3{1, 1, 1} * (1 / engine::kMetresPerPathUnit));
  ground.shading = 0.6f;
  scene.Add(_meshes, ground, false);
}

}  // namespace app
