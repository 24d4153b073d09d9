/*
 * Projects the race world onto the canvas as flat coloured shapes and horse figures. SeeRace finds
 * the shown track and the active camera, makes an Eye from the camera, and passes it to SeeTrack,
 * SeeFinish and SeeRunners, which append to one RaceView. Order within its lists matters, since
 * later shapes are meant to cover earlier ones: strips, poles and runners go from far to near, and
 * line markings follow the ground they lie on. MountedHorseFigures works apart from this, placing
 * horses by the interface rectangles that hold them.
 */
#include "app/race_view.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "app/ui_look.h"
#include "engine/animator.h"
#include "engine/path.h"
#include "engine/render.h"
#include "engine/ui_input.h"
#include "scenes/gameplay_scene.h"
#include "scenes/ui_kit_theme.h"

namespace app {
namespace {

namespace theme = scenes::ui::theme;

using engine::Color;
using engine::Vec2;
using engine::Vec3;
namespace look = scenes::race_look;

constexpr float kFieldOfViewDegrees = 50;
constexpr float kNear = 0.004f;
// The stretch of track drawn around the camera, in world units (one is 50 metres).
constexpr float kTrackBehind = 2.5f;
constexpr float kTrackAhead = 16;
// Also the width of the window in which SeeTrack accepts a section for a post or pole, so changing
// it affects both the strips and the posts.
constexpr float kTrackStep = 0.05f;
// Mowing stripes across the going, so that speed shows.
constexpr float kStripeLength = 0.1f;
constexpr float kVergeWidth = 0.08f;
constexpr float kRailHeight = 0.018f;
constexpr float kRailPostSpacing = 0.1f;
constexpr float kDistancePoleSpacing = 4;
constexpr float kDistancePoleHeight = 0.05f;
constexpr float kFinishPostHeight = 0.08f;
constexpr float kFinishDepth = 0.012f;
constexpr float kStartLineDepth = 0.004f;
constexpr int kFinishSquares = 16;
// Measured as depth from the camera; 14 units are 700 metres.
constexpr float kFarthestRunner = 14;
constexpr float kStridesPerSecond = 2.3f;
// A panel at least this opaque hides a horse on the interface beneath it, a dimmer included.
constexpr float kCoveringOpacity = 0.5f;

// A shade of 0 keeps the colour and 1 gives black; values outside that range are clamped and alpha
// is left alone.
Color Shaded(Color colour, float shade) {
  const float dim = 1 - std::clamp(shade, 0.0f, 1.0f);
  return {colour.r * dim, colour.g * dim, colour.b * dim, colour.a};
}

// The camera as a pinhole: canvas point and depth of a world point in front of it.
struct Eye {
  Vec3 position;
  engine::Quat toView;
  // Canvas units covered by one world unit at depth 1; dividing it by a depth gives the scale
  // there.
  float focal;
  Vec2 centre;

  struct Seen {
    Vec2 at;
    // Distance along the view direction, not the straight line to the point.
    float depth;
  };
  std::optional<Seen> See(Vec3 point) const {
    const Vec3 view = toView.Rotate(point - position);
    // The projection divides by this depth, so points behind the camera or almost at it have to be
    // dropped first.
    if (view.z < kNear) return std::nullopt;
    // The sign of y turns over because canvas y grows downwards. With a focal of 1000, a point 2
    // ahead and 0.5 to the right lands 250 right of the centre.
    return Seen{centre + Vec2{view.x, -view.y} * (focal / view.z), view.z};
  }
};

Eye EyeOf(const engine::GameObject& camera, Vec2 canvasSize) {
  // The field of view spans the canvas height, and dividing by 360 instead of 180 halves the angle
  // while turning it into radians. A canvas 1000 high gives 500 / tan(25°), a focal of about 1072.
  const float halfAngle = kFieldOfViewDegrees * std::numbers::pi_v<float> / 360;
  return {camera.WorldPosition(), Inverse(camera.WorldRotation()),
          canvasSize.y / 2 / std::tan(halfAngle), canvasSize * 0.5f};
}

const engine::Material* FirstMaterial(const engine::Renderer& renderer) {
  return renderer.sharedMaterials.empty() ? nullptr : renderer.sharedMaterials.front().get();
}

// The shown renderer of that mesh among the object's children.
const engine::Renderer* ChildLook(const engine::GameObject& object, std::string_view mesh) {
  for (const auto* child : object.children()) {
    const auto* renderer = child->GetComponent<engine::Renderer>();
    if (renderer && renderer->isActiveAndEnabled() && renderer->mesh == mesh) return renderer;
  }
  return nullptr;
}

// Looks at the parents only; a UiRect on the object itself does not count.
bool OnInterface(const engine::GameObject& object) {
  for (const auto* up = object.parent(); up; up = up->parent())
    if (up->GetComponent<engine::UiRect>()) return true;
  return false;
}

struct Coat {
  Color body, shade, hair;
};

// The body shows its colour texture shaded by its mask; mane and tail show the tail's mask.
Coat CoatOf(const engine::Renderer& body, const engine::TextureLibrary& textures) {
  Coat coat;
  if (const engine::Material* material = FirstMaterial(body)) {
    coat.body =
        Multiply(textures.Find(material->GetTexture(engine::kMainTexSlot)).color, material->color);
    coat.shade =
        Shaded(coat.body, textures.Find(material->GetTexture(engine::kMatCapMaskSlot)).shade);
  }
  // The body's shade stands in for the hair unless a shown tail with a material is found beside
  // the body.
  coat.hair = coat.shade;
  const engine::GameObject* model = body.gameObject().parent();
  if (const auto* tail = model ? ChildLook(*model, engine::kHorseTailMesh) : nullptr)
    if (const engine::Material* material = FirstMaterial(*tail))
      coat.hair = Shaded(textures.Find(material->GetTexture(engine::kMatCapMaskSlot)).color, 0.35f);
  return coat;
}

// Takes the first active object that has a path and a renderer with the track mesh; later objects
// are skipped. halfWidth is written only when a track is found, and becomes 0 if that track has no
// material.
const engine::Path* ShownTrack(const engine::World& world, float& halfWidth) {
  const engine::Path* shown = nullptr;
  world.ForEachObject([&](engine::GameObject& object) {
    if (shown || !object.activeInHierarchy()) return;
    const auto* renderer = object.GetComponent<engine::Renderer>();
    const auto* path = object.GetComponent<engine::Path>();
    if (!renderer || !path || renderer->mesh != look::kTrackMesh) return;
    shown = path;
    const engine::Material* material = FirstMaterial(*renderer);
    halfWidth = material ? material->GetFloat(look::kHalfWidthProperty) : 0;
  });
  return shown;
}

Color GoingColour(const engine::Path& path) {
  const auto* renderer = path.gameObject().GetComponent<engine::Renderer>();
  const engine::Material* material = renderer ? FirstMaterial(*renderer) : nullptr;
  return material ? material->color : Color{};
}

void AddPatch(RaceView& view, const Eye& eye, const std::array<Vec3, 4>& corners, Color colour) {
  RaceView::Patch patch{{}, colour};
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto seen = eye.See(corners[i]);
    // A patch with one corner out of view is dropped whole, not clipped, so strips that reach
    // behind the camera leave no distorted shapes.
    if (!seen) return;
    patch.corners[i] = seen->at;
  }
  view.ground.push_back(patch);
}

void AddPole(RaceView& view, const Eye& eye, Vec3 foot, float height, float width, Color colour,
             Color cap) {
  const auto bottom = eye.See(foot);
  const auto top = eye.See(foot + Vec3{0, height, 0});
  if (!bottom || !top) return;
  // The width shrinks with the depth of the foot but stays at least 1, so distant poles do not
  // vanish.
  view.poles.push_back({bottom->at, top->at, std::max(1.0f, width * eye.focal / bottom->depth),
                        bottom->depth, colour, cap});
}

// The going as strips from far to near, with the verge beyond each rail, the rails and their
// posts, and a distance pole every 200 metres.
void SeeTrack(RaceView& view, const Eye& eye, const engine::Path& path, float halfWidth) {
  const float here = path.FindClosestDistance(eye.position);
  const float length = path.PathLength();
  struct Section {
    float distance;
    Vec3 centre, right;
  };
  // Before the start and past the end the going runs straight on, so the field never stands at
  // the edge of the world.
  const auto section = [&](float d) {
    // The path is only asked for distances it has, and the overshoot is added along the heading at
    // that end. For d = -1 the pose is the one at 0 and the centre lies 1 unit behind it.
    const float on = std::clamp(d, 0.0f, length);
    const engine::Path::Pose pose = path.EvaluatePose(on);
    const Vec3 ahead = pose.rotation.Rotate(Vec3{0, 0, 1});
    return Section{d, pose.position + ahead * (d - on), pose.rotation.Rotate(Vec3{1, 0, 0})};
  };
  std::vector<Section> sections;
  for (float d = here - kTrackBehind; d <= here + kTrackAhead; d += kTrackStep)
    sections.push_back(section(d));
  // Far to near from the camera's side of the track, so near strips cover far ones.
  const auto near = std::ranges::min_element(
      sections, {}, [&](const Section& s) { return (s.centre - eye.position).Length(); });
  const auto nearIndex = static_cast<size_t>(near - sections.begin());
  std::vector<size_t> order;
  // Strip i joins section i to the next one, so the last section starts no strip.
  for (size_t i = 0; i + 1 < sections.size(); ++i) order.push_back(i);
  // Sorts by the number of steps from the nearest section, largest first. With the nearest at 50,
  // strips 40 and 60 both count 10 and come before strip 55. The two-way subtraction keeps the
  // unsigned indices from wrapping below zero.
  std::ranges::sort(order, std::greater<>(),
                    [&](size_t i) { return i >= nearIndex ? i - nearIndex : nearIndex - i; });
  const Color going = GoingColour(path);
  const Color mown = Shaded(going, 0.08f);
  for (const size_t i : order) {
    const Section& a = sections[i];
    const Section& b = sections[i + 1];
    const auto edge = [](const Section& s, float offset) { return s.centre + s.right * offset; };
    for (const float side : {-1.0f, 1.0f}) {
      AddPatch(
          view, eye,
          {edge(a, side * halfWidth), edge(b, side * halfWidth),
           edge(b, side * (halfWidth + kVergeWidth)), edge(a, side * (halfWidth + kVergeWidth))},
          theme::kVerge);
    }
    // floor keeps the stripes equally long across the start: a distance of -0.05 belongs to stripe
    // -1, while a plain cast would put it in stripe 0.
    const int stripe = static_cast<int>(std::floor(a.distance / kStripeLength));
    const bool striped = stripe % 2 == 0;
    AddPatch(view, eye,
             {edge(a, -halfWidth), edge(b, -halfWidth), edge(b, halfWidth), edge(a, halfWidth)},
             striped ? mown : going);
    // Rails are added in the same far to near order as the strips, and a piece is left out when
    // either end is out of view.
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 lift{0, kRailHeight, 0};
      const auto railFrom = eye.See(edge(a, side * halfWidth) + lift);
      const auto railTo = eye.See(edge(b, side * halfWidth) + lift);
      if (railFrom && railTo)
        view.rails.push_back({railFrom->at, railTo->at,
                              std::max(1.0f, 0.004f * eye.focal / railFrom->depth), theme::kRail});
    }
  }
  // The start line is drawn only when distance 0 lies inside the drawn stretch. It comes after all
  // the strips and is lifted slightly, so it lies on top of the going.
  if (here - kTrackBehind < 0 && here + kTrackAhead > 0) {
    const Section start = section(0);
    const Vec3 lift{0, 0.0004f, 0};
    // The cross product of right and up points along the track; at half the depth it spreads the
    // line evenly before and after distance 0.
    const Vec3 along = Normalized(Cross(start.right, {0, 1, 0})) * (kStartLineDepth / 2);
    AddPatch(view, eye,
             {start.centre - start.right * halfWidth + lift - along,
              start.centre + start.right * halfWidth + lift - along,
              start.centre + start.right * halfWidth + lift + along,
              start.centre - start.right * halfWidth + lift + along},
             theme::kRail);
  }
  for (const Section& s : sections) {
    // The ground runs on past both ends of the path, but posts and poles do not.
    if (s.distance < 0 || s.distance > length) continue;
    // Sections seldom fall exactly on a multiple of the spacing, so one within half a step of it
    // is taken. At 0.08 the remainder is 0.005, below the step of 0.05, and a post stands; at 0.13
    // it is 0.055 and none does.
    const bool post = std::fmod(s.distance + kTrackStep / 2, kRailPostSpacing) < kTrackStep;
    const bool pole = std::fmod(s.distance + kTrackStep / 2, kDistancePoleSpacing) < kTrackStep;
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 foot = s.centre + s.right * (side * halfWidth);
      if (post) AddPole(view, eye, foot, kRailHeight, 0.003f, theme::kRail, theme::kRail);
      // Distance poles stand on the left side only, just outside the rail.
      if (pole && side < 0)
        AddPole(view, eye, foot - s.right * 0.01f, kDistancePoleHeight, 0.005f, theme::kRail,
                theme::kPoleRed);
    }
  }
}

// A chequered strip across the track, and a post at each end.
void SeeFinish(RaceView& view, const Eye& eye, const engine::GameObject& line) {
  const auto* renderer = line.GetComponent<engine::Renderer>();
  const engine::Material* material = renderer ? FirstMaterial(*renderer) : nullptr;
  if (!material) return;
  const float halfWidth = material->GetFloat(look::kHalfWidthProperty);
  const engine::Quat rotation = line.WorldRotation();
  const Vec3 right = rotation.Rotate({1, 0, 0});
  const Vec3 ahead = rotation.Rotate({0, 0, kFinishDepth / 2});
  const Vec3 lift{0, 0.0005f, 0};
  const float square = 2 * halfWidth / kFinishSquares;
  for (int row = 0; row < 2; ++row) {
    // ahead is half a row deep, so row 0 runs from -0.012 to 0 and row 1 from 0 to 0.012, which
    // centres the strip on the line.
    const Vec3 back = line.WorldPosition() + lift + ahead * static_cast<float>(2 * row - 2);
    for (int i = 0; i < kFinishSquares; ++i) {
      const Vec3 a = back + right * (-halfWidth + square * static_cast<float>(i));
      const Vec3 b = a + right * square;
      AddPatch(view, eye, {a, b, b + ahead * 2, a + ahead * 2},
               (i + row) % 2 == 0 ? theme::kChequerDark : theme::kChequerLight);
    }
  }
  for (const float side : {-1.0f, 1.0f})
    AddPole(view, eye, line.WorldPosition() + right * (side * (halfWidth + 0.012f)),
            kFinishPostHeight, 0.006f, theme::kRail, theme::kPoleRed);
}

bool SprintTrailShown(const engine::GameObject& racer) {
  return ChildLook(racer, look::kSpeedTrailMesh) != nullptr;
}

void SeeRunners(RaceView& view, const Eye& eye, const engine::World& world) {
  // Undoing toView gives the camera's own rotation, whose z axis is the direction it looks in.
  const Vec3 cameraAhead = Inverse(eye.toView).Rotate({0, 0, 1});
  const auto time = static_cast<float>(world.clock().time);
  world.ForEachObject([&](engine::GameObject& object) {
    const auto* body = object.GetComponent<engine::Renderer>();
    if (!body || !body->isActiveAndEnabled() || body->mesh != engine::kHorseBodyMesh) return;
    // Horses shown on the interface are left to MountedHorseFigures.
    if (OnInterface(object)) return;
    const auto seen = eye.See(object.WorldPosition());
    if (!seen || seen->depth > kFarthestRunner) return;
    // The body is expected under a model, and the model under the racer. Where a level is missing,
    // the values that depend on it fall back to false or a default colour.
    const engine::GameObject* model = object.parent();
    const engine::GameObject* racer = model ? model->parent() : nullptr;
    const auto* animator = model ? model->GetComponent<engine::Animator>() : nullptr;
    const auto* jockey = model ? ChildLook(*model, engine::kJockeyMesh) : nullptr;
    const engine::Material* silks = jockey ? FirstMaterial(*jockey) : nullptr;
    const Coat coat = CoatOf(*body, world.textures());
    const Vec3 facing = object.WorldRotation().Rotate({0, 0, 1});
    // Hashing the name gives a fixed fraction from 0 to 96/97, so differently named horses can
    // stride out of step while each keeps its offset from frame to frame.
    const auto phase =
        static_cast<float>(
            std::hash<std::string>{}(object.parent() ? object.parent()->name : object.name) % 97) /
        97;
    // A positive dot product means the horse faces the way the camera looks. The last value is the
    // place in the stride, from 0 up to 1: at 1 second with a phase of 0.5 it is the fraction of
    // 2.8, which is 0.8.
    view.runners.push_back({
        seen->at,
        eye.focal / seen->depth,
        seen->depth,
        engine::Dot(facing, cameraAhead) > 0,
        coat.body,
        coat.shade,
        coat.hair,
        silks ? silks->color : Color{},
        racer && racer->tag == look::kPlayerTag,
        animator && animator->GetBool("running"),
        racer && SprintTrailShown(*racer),
        std::fmod(time * kStridesPerSecond + phase, 1.0f),
    });
  });
  std::ranges::sort(view.runners, std::greater<>(), &RaceView::Runner::depth);
}

}  // namespace

std::optional<RaceView> SeeRace(const engine::World& world, Vec2 canvasSize) {
  float halfWidth = 0;
  const engine::Path* track = ShownTrack(world, halfWidth);
  const engine::Camera* camera = engine::ActiveCamera(world);
  if (!track || !camera) return std::nullopt;
  const Eye eye = EyeOf(camera->gameObject(), canvasSize);
  RaceView view;
  // The horizon is the height at which a point 1000 units away appears, taken along the view
  // direction with its slope removed, so it moves as the camera tilts. If that point cannot be
  // seen, the horizon goes to the top of the canvas.
  Vec3 level = Inverse(eye.toView).Rotate({0, 0, 1});
  level.y = 0;
  const auto far = eye.See(eye.position + engine::Normalized(level) * 1000);
  view.horizon = far ? far->at.y : 0;
  SeeTrack(view, eye, *track, halfWidth);
  if (const engine::GameObject* line = world.FindObject(scenes::race_objects::kFinishLine))
    SeeFinish(view, eye, *line);
  // Sorting waits until SeeFinish has added its posts, so that they take their place by depth
  // among the rail posts and distance poles.
  std::ranges::sort(view.poles, std::greater<>(), &RaceView::Pole::depth);
  SeeRunners(view, eye, world);
  return view;
}

std::vector<HorseFigure> MountedHorseFigures(const engine::World& world, Vec2 canvasSize) {
  struct Mounted {
    // The pointers refer to objects in the world and are used only within this call.
    const engine::GameObject* anchor;
    engine::Rect rect;
    const engine::Renderer* body;
    const engine::Renderer* jockey;
    bool covered;
  };
  std::vector<Mounted> mounted;
  engine::VisitUi(world, canvasSize, [&](const engine::UiVisit& visit) {
    // Each element is tested against the horses already collected before its own are added, so a
    // horse can be covered only by an element visited after its anchor.
    for (Mounted& m : mounted) {
      // Images inside the anchor do not count as covering. The image's alpha is multiplied by the
      // element's, so 0.8 in a panel at 0.5 makes 0.4 and hides nothing. Holding two opposite
      // corners is enough to hold the whole rectangle, and a partial overlap leaves the horse
      // shown.
      const auto* image = visit.object.GetComponent<engine::Image>();
      bool inside = false;
      for (const auto* up = &visit.object; up; up = up->parent()) inside = inside || up == m.anchor;
      if (!inside && image && image->isActiveAndEnabled() &&
          image->color.a * visit.alpha >= kCoveringOpacity &&
          visit.rect.Contains({m.rect.x, m.rect.y}) &&
          visit.rect.Contains({m.rect.x + m.rect.width, m.rect.y + m.rect.height}))
        m.covered = true;
    }
    for (const auto* child : visit.object.children()) {
      // Children with a UiRect are interface elements, not models; the horse's body is sought one
      // level below a child without one.
      if (child->GetComponent<engine::UiRect>() || !child->activeInHierarchy()) continue;
      if (const auto* body = ChildLook(*child, engine::kHorseBodyMesh))
        mounted.push_back(
            {&visit.object, visit.rect, body, ChildLook(*child, engine::kJockeyMesh), false});
    }
  });
  std::vector<HorseFigure> figures;
  for (const Mounted& m : mounted) {
    if (m.covered) continue;
    const Coat coat = CoatOf(*m.body, world.textures());
    HorseFigure figure;
    // The figure is placed and sized by the rectangle alone, without the camera. In one 310 high,
    // a unit is 100 and the ground point lies 266.6 below the top.
    figure.ground = {m.rect.x + m.rect.width * 0.45f, m.rect.y + m.rect.height * 0.86f};
    figure.unit = m.rect.height / 3.1f;
    figure.body = coat.body;
    figure.bodyShade = coat.shade;
    figure.tail = coat.hair;
    figure.tailShade = Shaded(coat.hair, 0.2f);
    if (m.jockey)
      if (const engine::Material* silks = FirstMaterial(*m.jockey)) figure.jockey = silks->color;
    figures.push_back(figure);
  }
  return figures;
}

}  // namespace app
