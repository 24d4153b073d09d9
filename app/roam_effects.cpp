/*
 * Turns live particles, a glowing object and lines into draw items for a SceneView, whose Add
 * drops what the camera cannot see. The constructor registers a print, a ball and a ring; the
 * effects reuse these meshes with a model matrix and tint worked out anew at each call. A line has
 * no fixed shape, so it takes a mesh from a pool and its ribbon is rebuilt for the current eye.
 * Pool meshes are handed out in call order until Restart sets the count back, so Restart belongs
 * between frames.
 */
#include "app/roam_effects.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/level_meshes.h"
#include "app/render_lookup.h"
#include "app/ui_look.h"
#include "app/world_view.h"
#include "scenes/free_roam_look.h"

namespace app {

using engine::Color;
using engine::Mat4;
using engine::ParticleSystem;
using engine::Vec3;
namespace fr = furlong::freeroam;
namespace look = scenes::freeroam_look;

namespace {

// Marks lie this far above what they were left on, clear of its surface at any distance.
constexpr float kMarkLift = 0.015f;
constexpr float kTrackAlpha = 0.8f;
constexpr float kDustAlpha = 0.16f;
constexpr float kDropAlpha = 0.85f;
// A splash's ring grows from this radius to the other over the splash's life.
constexpr float kSplashRingFrom = 0.12f;
constexpr float kSplashRingTo = 0.65f;
constexpr float kHaloAlpha = 0.3f;

// A flat oval print on the XZ plane facing up, solid in the middle, softer at its rim.
MeshData PrintMesh(int sides) {
  MeshData print;
  const Vec3 up{0, 1, 0};
  print.vertices.push_back({{}, up, {1, 1, 1, 1}});
  for (int s = 0; s < sides; ++s) {
    const float angle = 2 * engine::kPi * static_cast<float>(s) / static_cast<float>(sides);
    print.vertices.push_back({{std::cos(angle), 0, std::sin(angle)}, up, {1, 1, 1, 0.55f}});
    const auto rim = static_cast<uint32_t>(s + 1);
    // The modulo closes the fan: with 10 sides the last rim vertex is 10 and its next is (9 + 1) %
    // 10 + 1 = 1, not the centre at 0.
    const auto next = static_cast<uint32_t>((s + 1) % sides + 1);
    // Clockwise seen from above.
    print.indices.insert(print.indices.end(), {0, next, rim});
  }
  MeshBuilder builder;
  builder.Append(print);
  return builder.Build();
}

// A faceted ball of radius 1.
MeshData BallMesh() {
  std::vector<Ring> rings;
  for (const float y : {-1.0f, -0.6f, 0.0f, 0.6f, 1.0f}) {
    // The radius of a unit sphere's slice at height y: 0.8 at y = 0.6, and 0 at both ends, where
    // the ring shrinks to a point.
    const float across = std::sqrt(1 - y * y);
    rings.push_back({{0, y, 0}, across, across});
  }
  return Loft(rings, 6, LoftAxis::Y, Paint{{1, 1, 1, 1}});
}

}  // namespace

float LifeShare(const ParticleSystem::Particle& particle, const ParticleSystem& system) {
  // The floor of 0.01 avoids dividing by a zero lifetime, and the clamp holds a particle older
  // than its lifetime at 1.
  return std::clamp(particle.age / std::max(system.lifetime, 0.01f), 0.0f, 1.0f);
}

MeshData LineRibbon(const engine::LineRenderer& line, Vec3 eye) {
  const engine::GameObject& object = line.gameObject();
  const Mat4 frame = line.useWorldSpace ? Mat4{} : WorldMatrix(object);
  std::vector<Vec3> points;
  // Starts with the first point's distance, so along[i] belongs to points[i] and the last entry is
  // the whole length.
  std::vector<float> along{0};
  for (const Vec3 point : line.positions) {
    points.push_back(frame.TransformPoint(point));
    if (points.size() > 1)
      along.push_back(along.back() + (points.back() - points[points.size() - 2]).Length());
  }
  MeshBuilder builder;
  const float length = along.back();
  // A line with no length has no direction to lay a quad in, and the divisions by length below
  // would be by zero.
  if (points.size() < 2 || length <= 0) return builder.Build();
  const engine::Material* material = FirstMaterial(line);
  const Color base = material ? material->color : Color{1, 1, 1, 1};
  const Vec3 facing = object.WorldRotation().Rotate({0, 0, 1});
  const bool tiled = line.textureMode == engine::LineTextureMode::kTile;
  const auto side = [&](Vec3 at, Vec3 direction, float distance) {
    const Vec3 normal =
        line.alignment == engine::LineAlignment::kView ? engine::Normalized(eye - at) : facing;
    const Vec3 across = engine::Cross(normal, direction);
    const float size = across.Length();
    // Dividing by size makes the cross product a unit vector, and the 2 puts half the width on
    // each side. Where the line runs straight along the normal the cross product vanishes, so the
    // ribbon narrows to nothing there.
    return size > 1e-5f ? across * (line.WidthAt(distance / length) / (2 * size)) : Vec3{};
  };
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const float span = along[i + 1] - along[i];
    // Two equal points in a row have no direction, and 1 / span would divide by zero.
    if (span <= 0) continue;
    const Vec3 direction = (points[i + 1] - points[i]) * (1 / span);
    // A tiled line is laid in bands one line-width long; any other in one piece a stretch.
    const float step = tiled ? std::max(line.WidthAt(along[i] / length), 0.05f) : span;
    // The 0.05 floor on step keeps this loop moving where a tiled line's width is 0. A span of 1
    // with width 0.4 gives bands 0 to 0.4, 0.4 to 0.8 and a shorter one from 0.8 to 1.
    for (float from = 0; from < span; from += step) {
      const float to = std::min(span, from + step);
      const Vec3 a = points[i] + direction * from;
      const Vec3 b = points[i] + direction * to;
      const float middle = along[i] + (from + to) / 2;
      Color colour = Multiply(line.colorGradient.Evaluate(middle / length), base);
      // The band's number comes from the distance along the whole line, not this stretch: with
      // step 0.4 a middle at 0.6 gives floor(1.5) = 1, a darker band.
      if (tiled && static_cast<int>(std::floor(middle / step)) % 2 == 1)
        colour = {colour.r * kLineTileShade, colour.g * kLineTileShade, colour.b * kLineTileShade,
                  colour.a};
      const Vec3 sideA = side(a, direction, along[i] + from);
      const Vec3 sideB = side(b, direction, along[i] + to);
      // A flat quad has two normals; the one on the eye's side is passed on, since a ribbon
      // aligned to its object may be seen from behind.
      const Vec3 up = engine::Cross(direction, sideA);
      builder.Facing(a - sideA, a + sideA, b + sideB, b - sideB,
                     engine::Dot(up, eye - a) >= 0 ? up : up * -1.0f, {colour});
    }
  }
  return builder.Build();
}

// The library is kept by reference, so it must outlive this object.
RoamEffects::RoamEffects(MeshLibrary& meshes)
    : _meshes(meshes),
      _track(meshes.Add(PrintMesh(10))),
      _ball(meshes.Add(BallMesh())),
      _ring(meshes.Add(RippleRing(16))) {}

std::vector<const ParticleSystem*> RoamEffects::Claimed(const fr::StepsManager& steps) {
  return {steps.Tracks.get(), steps.Dust.get(), steps.WaterSplash.get()};
}

std::vector<const ParticleSystem*> RoamEffects::Claimed(const fr::PathManager& guide) {
  return {guide.trail()};
}

void RoamEffects::AddSteps(SceneView& scene, const fr::StepsManager& steps) {
  const auto shown = [](const ParticleSystem* system) {
    return system && system->gameObject().activeInHierarchy();
  };
  if (shown(steps.Tracks.get())) AddTracks(scene, *steps.Tracks.get());
  if (shown(steps.Dust.get())) AddDust(scene, *steps.Dust.get());
  if (shown(steps.WaterSplash.get())) AddSplash(scene, *steps.WaterSplash.get());
}

void RoamEffects::AddGuide(SceneView& scene, const fr::PathManager& guide) {
  const engine::GameObject* glow = guide.followObject.get();
  // The trail is drawn only past this check, so a hidden follow object hides its sparks too, even
  // if their own object is active.
  if (!glow || !glow->activeInHierarchy()) return;
  const auto* renderer = glow->GetComponent<engine::Renderer>();
  const engine::Material* material = renderer ? FirstMaterial(*renderer) : nullptr;
  const Color colour = material ? material->color : Color{1, 1, 1, 1};
  const Mat4 at = WorldMatrix(*glow);
  DrawItem core;
  core.mesh = _ball;
  // The ball has radius 1, so half scale makes the core one unit across on an object of scale 1.
  core.model = at * Mat4::Scaling(Vec3{0.5f, 0.5f, 0.5f});
  core.tint = colour;
  core.shading = 0;
  scene.Add(_meshes, core, false);
  DrawItem halo = core;
  halo.model = at * Mat4::Scaling(Vec3{1, 1, 1} * (0.5f * kHaloSize));
  halo.tint = Faded(colour, kHaloAlpha);
  scene.Add(_meshes, halo, true);
  if (const ParticleSystem* trail = guide.trail(); trail && trail->gameObject().activeInHierarchy())
    AddSparks(scene, *trail);
}

void RoamEffects::AddLine(SceneView& scene, const engine::LineRenderer& line) {
  const float alpha = line.Alpha();
  // Returning before LineMesh keeps a line that would not show from using up a pool mesh.
  if (alpha <= 0 || line.positionCount() < 2) return;
  const MeshId mesh = LineMesh();
  _meshes.Replace(mesh, LineRibbon(line, scene.eye));
  // The ribbon's vertices are already in world space, so the model matrix stays at its default.
  DrawItem ribbon;
  ribbon.mesh = mesh;
  ribbon.tint = {1, 1, 1, alpha};
  ribbon.shading = 0.3f;
  scene.Add(_meshes, ribbon, true);
}

MeshId RoamEffects::LineMesh() {
  // Items hold only a mesh id, so two lines sharing a mesh in one frame would both show the later
  // ribbon. The pool grows to the most lines drawn between two Restarts and then stops growing.
  if (_linesUsed == _lines.size()) _lines.push_back(_meshes.Add({}));
  return _lines[_linesUsed++];
}

// Each track lies flat on what the foot struck: its particle's -Z is that surface's normal.
void RoamEffects::AddTracks(SceneView& scene, const ParticleSystem& tracks) {
  // A quarter turn about X that takes the print's normal (0, 1, 0) to (0, 0, -1), the particle's
  // surface normal.
  const engine::Quat flat = engine::Quat::AxisAngle({1, 0, 0}, -engine::kPi / 2);
  DrawItem mark;
  mark.mesh = _track;
  mark.shading = 0.8f;
  for (const ParticleSystem::Particle& particle : tracks.particles()) {
    const float life = LifeShare(particle, tracks);
    // With a solid share of 0.7, a life of 0.85 gives 0.15 / 0.3 = 0.5, a half-faded track; before
    // 0.7 the clamp keeps fade at 1.
    const float fade =
        1 - std::clamp((life - kTrackSolidShare) / (1 - kTrackSolidShare), 0.0f, 1.0f);
    const Vec3 normal = particle.rotation.Rotate({0, 0, -1});
    // The lift follows the surface's normal rather than world up, so it also works on slopes.
    // Scaling acts first, on the flat print, whose longer Z side ends up along the particle's own
    // Y.
    mark.model = Mat4::Translation(particle.position + normal * kMarkLift) *
                 Mat4::Rotation(particle.rotation * flat) *
                 Mat4::Scaling({particle.size * 0.35f, 1, particle.size * 0.5f});
    mark.tint = Faded(particle.color, kTrackAlpha * fade);
    // Add takes a copy, so the depth it works out does not stay in mark and the next particle gets
    // its own.
    scene.Add(_meshes, mark, true);
  }
}

void RoamEffects::AddDust(SceneView& scene, const ParticleSystem& dust) {
  // Growth is what is added to 1 by the end of life, so 2.5 times the size is passed as 1.5.
  AddBalls(scene, dust,
           {.shading = 0.5f,
            .scale = 1,
            .growth = kDustGrowth - 1,
            .alpha = kDustAlpha,
            .fadePower = 2});
}

// Drops fly up and fall back onto the water over their lives; a ring spreads where each
// splash struck.
void RoamEffects::AddSplash(SceneView& scene, const ParticleSystem& splash) {
  DrawItem drop;
  drop.mesh = _ball;
  drop.shading = 0.4f;
  DrawItem ring;
  ring.mesh = _ring;
  ring.shading = 0;
  const float lifetime = std::max(splash.lifetime, 0.01f);
  std::optional<Vec3> lastStrike;
  for (const ParticleSystem::Particle& particle : splash.particles()) {
    const float life = LifeShare(particle, splash);
    // Steps back along the velocity to where the drop started; this relies on the velocity being
    // constant over its life.
    const Vec3 strike = particle.position - particle.velocity * particle.age;
    // What a drop rises, gravity takes back by the end of its life.
    const float fall = particle.velocity.y / lifetime * particle.age * particle.age;
    const float size = particle.size * (1 - 0.5f * life);
    // With velocity.y 2 and lifetime 0.5, a drop aged 0.25 has risen 0.5 and fall is 0.25, so it
    // shows 0.25 up; at age 0.5 both are 1 and it is back at the strike's height.
    drop.model =
        Mat4::Translation(particle.position - Vec3{0, fall, 0}) * Mat4::Scaling({size, size, size});
    drop.tint = Faded(particle.color, kDropAlpha * (1 - life));
    scene.Add(_meshes, drop, true);
    // Drops that share a strike get one ring between them. Only the last ring's strike is
    // compared, so this relies on one splash's drops being neighbours in the list.
    if (lastStrike && (*lastStrike - strike).Length() < 1e-3f) continue;
    lastStrike = strike;
    const float radius = kSplashRingFrom + (kSplashRingTo - kSplashRingFrom) * life;
    ring.model =
        Mat4::Translation(strike + Vec3{0, kMarkLift, 0}) * Mat4::Scaling({radius, 1, radius});
    ring.tint = Faded(look::kRipple, 1 - life);
    scene.Add(_meshes, ring, true);
  }
}

void RoamEffects::AddSparks(SceneView& scene, const ParticleSystem& trail) {
  // The negative growth shrinks a spark from 0.5 to 0.5 * (1 - 0.6) = 0.2 of its particle's size.
  AddBalls(scene, trail,
           {.shading = 0, .scale = 0.5f, .growth = -0.6f, .alpha = 1, .fadePower = 1});
}

void RoamEffects::AddBalls(SceneView& scene, const ParticleSystem& system, const BallLook& look) {
  DrawItem ball;
  ball.mesh = _ball;
  ball.shading = look.shading;
  for (const ParticleSystem::Particle& particle : system.particles()) {
    const float life = LifeShare(particle, system);
    const float radius = particle.size * look.scale * (1 + look.growth * life);
    ball.model = Mat4::Translation(particle.position) * Mat4::Scaling({radius, radius, radius});
    // At half its life a fade power of 2 leaves a quarter of the opacity, a power of 1 leaves
    // half.
    ball.tint = Faded(particle.color, look.alpha * std::pow(1 - life, look.fadePower));
    scene.Add(_meshes, ball, true);
  }
}

}  // namespace app
