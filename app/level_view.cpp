/*
 * Turns the objects of a world into draw items for one camera view. SeeLevel walks the active
 * objects once and hands grounds, props and animated figures to their own Add methods, which test
 * a bounding sphere against the camera before queueing anything. Water tops and particle emitters
 * are only gathered on the way, because ripples need the complete lists. Meshes are kept between
 * calls, by collider for grounds and by kind, size and colour for props, so an unchanged level
 * builds nothing new. Outer grass and fog come last, once the extent of the grounds is known.
 */
#include "app/level_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/level_meshes.h"
#include "app/render_lookup.h"
#include "app/ui_look.h"
#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "scenes/free_roam_look.h"
#include "scenes/ui_kit_theme.h"

namespace app {

using engine::Mat4;
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace look = scenes::freeroam_look;

// The outer grass uses this too, so it is shaded like the level's own ground where the two meet.
constexpr float kGroundShading = 0.8f;
constexpr float kPropShading = 0.85f;
// Rings grow from the particle's size to this many times it over its life.
constexpr float kRippleGrowth = 3;
// A shadow fades and shrinks as what casts it rises, gone this high.
constexpr float kShadowReach = 4;
constexpr float kHandShadowRadius = 0.45f;

// Matches the whole mesh name. A kind left out of this list is neither drawn as a prop nor counted
// as part of a level.
bool IsProp(std::string_view mesh) {
  for (const std::string_view kind :
       {look::kBoxMesh, look::kTreeMesh, look::kBarnMesh, look::kFenceMesh, look::kBaleMesh,
        look::kJettyMesh, look::kWaterMesh})
    if (mesh == kind) return true;
  return false;
}

// The object's place and turn in the world, without its scale: level meshes carry their size.
Mat4 Placed(const GameObject& object) {
  const GameObject::Pose pose = object.WorldPose();
  return Mat4::Translation(pose.position) * Mat4::Rotation(pose.rotation);
}

// Takes the object as an upright box around its position and ignores any turn. The Vec2 corners
// hold x and z, so their y is a world z. Water at (10, 1, 20) with scale (8, 2, 6) covers x 6 to
// 14 and z 17 to 23, with its top at 2.
LevelView::WaterSurface SurfaceOf(const GameObject& water) {
  const Vec3 at = water.WorldPosition();
  const Vec3 half = water.localScale * 0.5f;
  return {{at.x - half.x, at.z - half.z}, {at.x + half.x, at.z + half.z}, at.y + half.y};
}

// A model without that bone counts as not swinging.
float Swing(const GameObject& model, std::string_view bone) {
  const GameObject* found = model.FindChild(bone);
  return found ? ForwardSwing(found->localRotation) : 0;
}

// The clip's swing of that bone that many seconds into it, as the animator poses it at full
// weight.
float ClipSwing(const engine::AnimationState& clip, std::string_view bone, double seconds) {
  for (const engine::BoneSwing& swing : clip.bones) {
    if (swing.bone != bone) continue;
    // Time counted in whole cycles; the floor keeps a clip of zero length from dividing by zero.
    // Half a second into a two-second clip is 0.25 of a cycle, so a bone with phase 0 stands at
    // its full amplitude.
    const double cycle = seconds / std::max(clip.length, 0.001f);
    const auto wave = static_cast<float>(std::sin(2 * engine::kPi * (swing.phase + cycle)));
    return ForwardSwing(
        engine::Quat::AxisAngle(swing.axis, swing.amplitudeDegrees * wave * engine::kDegToRad));
  }
  return 0;
}

}  // namespace

// The ring and the square are added once here and shared by every ripple and grass strip. The
// library and the primitives are held by reference, so both must outlive the view.
LevelView::LevelView(MeshLibrary& meshes, const Primitives& primitives)
    : _meshes(meshes),
      _primitives(primitives),
      _ripple(meshes.Add(RippleRing(16))),
      _square(meshes.Add(FlatSquare(24))),
      _effects(meshes) {}

void LevelView::SeeLevel(SceneView& scene, const engine::World& world,
                         const engine::Camera& camera) {
  // Grounds whose object is gone give their mesh ids to the spare list. The library has no way to
  // remove a mesh, so GroundMeshOf refills these instead of letting it grow with each level
  // loaded.
  std::erase_if(_grounds, [&](const auto& entry) {
    if (!entry.second.owner.expired()) return false;
    _spareGrounds.push_back(entry.second.mesh);
    return true;
  });
  GroundBounds bounds;
  Color groundColour = scenes::ui::theme::kMeadow;
  bool level = false;
  // Filled during the walk and used after it: an emitter may be visited before the water it hangs
  // over, or before the component that claims it.
  std::vector<WaterSurface> waters;
  std::vector<const engine::ParticleSystem*> emitters;
  std::vector<const engine::ParticleSystem*> claimed;
  _effects.Restart();
  world.ForEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (const auto* renderer = object.GetComponent<engine::Renderer>();
        renderer && renderer->isActiveAndEnabled()) {
      const engine::Material* material = FirstMaterial(*renderer);
      const auto* ground = object.GetComponent<engine::HeightfieldCollider>();
      if (renderer->mesh == look::kGroundMesh && ground && material) {
        level = true;
        groundColour = material->color;
        AddGround(scene, camera, *ground, material->color, bounds);
      } else if (IsProp(renderer->mesh) && material) {
        level = true;
        AddProp(scene, camera, *renderer);
        // Noted even when AddProp has culled the water, so that rings over it still find its
        // height.
        if (renderer->mesh == look::kWaterMesh) waters.push_back(SurfaceOf(object));
      }
    }
    // The leg bone tells a figure that AddHand can pose from other animated objects.
    if (const auto* animator = object.GetComponent<engine::Animator>();
        animator && animator->isActiveAndEnabled() && object.FindChild(look::kLeftLegBone))
      AddHand(scene, world, camera, *animator);
    if (const auto* particles = object.GetComponent<engine::ParticleSystem>();
        particles && particles->isActiveAndEnabled() && camera.Sees(object))
      emitters.push_back(particles);
    if (const auto* steps = object.GetComponent<furlong::freeroam::StepsManager>();
        steps && steps->isActiveAndEnabled()) {
      _effects.AddSteps(scene, *steps);
      std::ranges::copy(RoamEffects::Claimed(*steps), std::back_inserter(claimed));
    }
    if (const auto* guide = object.GetComponent<furlong::freeroam::PathManager>();
        guide && guide->isActiveAndEnabled()) {
      _effects.AddGuide(scene, *guide);
      std::ranges::copy(RoamEffects::Claimed(*guide), std::back_inserter(claimed));
    }
    if (const auto* line = object.GetComponent<engine::LineRenderer>();
        line && line->isActiveAndEnabled())
      _effects.AddLine(scene, *line);
  });
  // Claimed emitters belong to the footsteps or the guide, which were passed to the effects above,
  // so they get no rings here.
  for (const engine::ParticleSystem* particles : emitters)
    if (!std::ranges::count(claimed, particles)) AddRipples(scene, *particles, waters);
  // Only the outer grass, the fog and the ground light depend on having met a ground or a prop;
  // hands, effects and ripples are already queued by now.
  if (!level) return;
  AddOuterGrass(scene, bounds, groundColour);
  // With a far plane of 100, fog starts at 40 and would be complete at 150, beyond what is drawn.
  scene.light.fogStart = scene.farPlane * kFogStart;
  scene.light.fogEnd = scene.farPlane * kFogEnd;
  scene.light.ground = groundColour;
}

bool LevelView::OutOfSight(const SceneView& scene, const engine::Camera& camera,
                           const GameObject& object, Vec3 centre, float radius) {
  // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
  // more is undefined.
  if (object.layer < 0 || object.layer > 31 || !(camera.cullingMask & (1u << object.layer)))
    return true;
  // Measures to the nearest point of the sphere, so a large object stays until all of it is too
  // far: at distance 51 with radius 2 it is still in sight for a view distance of 50. Direction
  // plays no part here.
  return (centre - scene.eye).Length() - radius > camera.viewDistance;
}

void LevelView::AddGround(SceneView& scene, const engine::Camera& camera,
                          const engine::HeightfieldCollider& ground, Color colour,
                          GroundBounds& bounds) {
  // The collider's centre is an offset in the object's own space, so it is applied before the
  // object's turn and place.
  const Mat4 model = Placed(ground.gameObject()) * Mat4::Translation(ground.center);
  const Vec3 low = model.TransformPoint(ground.localMin());
  const Vec3 high = model.TransformPoint(ground.localMax());
  // The bounds grow before the sight test below, since AddOuterGrass must leave a hole for culled
  // grounds too. The first ground sets them outright; otherwise the zero defaults would pull the
  // origin in.
  bounds.low = bounds.any ? Vec3{std::min(bounds.low.x, low.x), std::min(bounds.low.y, low.y),
                                 std::min(bounds.low.z, low.z)}
                          : low;
  bounds.high = bounds.any ? Vec3{std::max(bounds.high.x, high.x), std::max(bounds.high.y, high.y),
                                  std::max(bounds.high.z, high.z)}
                           : high;
  bounds.any = true;
  const MeshId mesh = GroundMeshOf(ground, colour);
  const MeshData& data = _meshes.Get(mesh);
  if (OutOfSight(scene, camera, ground.gameObject(), model.TransformPoint(data.centre),
                 data.radius)) {
    ++scene.culled;
    return;
  }
  DrawItem item;
  item.mesh = mesh;
  item.model = model;
  item.tint = {1, 1, 1, 1};
  item.shading = kGroundShading;
  scene.Add(_meshes, item, false);
}

void LevelView::AddProp(SceneView& scene, const engine::Camera& camera,
                        const engine::Renderer& renderer) {
  const GameObject& object = renderer.gameObject();
  const Color colour = FirstMaterial(renderer)->color;
  const bool water = renderer.mesh == look::kWaterMesh;
  // Water borrows the box mesh in plain white and gets its colour from the tint, so a change of
  // water colour needs no new mesh. Other props have their colour built into the mesh and are
  // tinted white.
  const MeshId mesh = PropMeshOf(water ? std::string(look::kBoxMesh) : renderer.mesh,
                                 object.localScale, water ? Color{1, 1, 1, 1} : colour);
  // This reference points into the library's vector, so it must not be used after another mesh is
  // added.
  const MeshData& data = _meshes.Get(mesh);
  const Mat4 model = Placed(object);
  if (OutOfSight(scene, camera, object, model.TransformPoint(data.centre), data.radius)) {
    ++scene.culled;
    return;
  }
  DrawItem item;
  item.mesh = mesh;
  item.model = model;
  item.tint = water ? Color{colour.r * look::kWaterTint.r, colour.g * look::kWaterTint.g,
                            colour.b * look::kWaterTint.b, look::kWaterTint.a}
                    : Color{1, 1, 1, 1};
  item.shading = water ? 0.5f : kPropShading;
  scene.Add(_meshes, item, water);
  // Trees and bales stand on the ground; a blob under each settles them there.
  const Vec3 base = model.TransformPoint({0, -object.localScale.y / 2, 0});
  // The base lies half the height below the object's position. A tree 5 high gets a shadow of
  // radius 2, while one 3 high would get 1.2 and is held at 1.4; a bale 2 wide gets 1.6.
  if (renderer.mesh == look::kTreeMesh)
    AddShadow(scene, base, std::max(1.4f, object.localScale.y * 0.4f), 1);
  else if (renderer.mesh == look::kBaleMesh)
    AddShadow(scene, base, object.localScale.x * 0.8f, 1);
}

void LevelView::AddHand(SceneView& scene, const engine::World& world, const engine::Camera& camera,
                        const engine::Animator& animator) {
  const GameObject& model = animator.gameObject();
  const Mat4 root = Placed(model);
  if (OutOfSight(scene, camera, model, root.TransformPoint(StableHandRig::kBoundCentre),
                 StableHandRig::kBoundRadius)) {
    ++scene.culled;
    return;
  }
  HandPose pose;
  pose.action = HandActionOf(animator.currentState(), animator.GetBool(look::kSwimParameter));
  const engine::AnimationState* swim = animator.FindState(look::kSwimClip);
  // The pose can call for swimming while the animator is in another state, and then the bones do
  // not hold the swim's angles. In that case the limbs are worked out from the swim clip and the
  // world clock; otherwise they are read from the bones.
  const bool ownSwim =
      pose.action == HandAction::Swim && swim && animator.currentState() != swim->name;
  const auto limb = [&](std::string_view bone) {
    return ownSwim ? ClipSwing(*swim, bone, world.clock().time) : Swing(model, bone);
  };
  pose.leftLeg = limb(look::kLeftLegBone);
  pose.rightLeg = limb(look::kRightLegBone);
  pose.leftArm = limb(look::kLeftArmBone);
  pose.rightArm = limb(look::kRightArmBone);
  // Keeps a plain pointer to the model, so the view's list must not be used after the object is
  // destroyed.
  scene.hands.push_back({&model, pose});
  DrawItem item;
  item.tint = {1, 1, 1, 1};
  item.shading = kPropShading;
  // A person wears the colour of the figure renderer on them; the player wears the hand's shirt.
  const auto* figure = model.GetComponent<engine::Renderer>();
  const engine::Material* outfit =
      figure && figure->mesh == look::kFigureMesh ? FirstMaterial(*figure) : nullptr;
  for (const PlacedPart& part : RigFor(outfit ? outfit->color : look::kShirt).Pose(pose).parts) {
    item.mesh = part.mesh;
    item.model = root * part.transform;
    scene.Add(_meshes, item, false);
  }
  // The shadow falls on the solid ground under the hand, through any water.
  const GameObject* body = model.parent();
  // The parent's collider is passed to the raycast to be left out, or the ray would stop at the
  // figure's own body.
  const auto* capsule = body ? body->GetComponent<engine::Collider>() : nullptr;
  const Vec3 feet = root.TransformPoint({});
  // The ray starts half a unit above the feet, so that feet level with the ground or slightly sunk
  // into it still find it.
  const auto hit =
      world.physics().Raycast(feet + Vec3{0, 0.5f, 0}, {0, -1, 0}, kShadowReach, engine::kAllLayers,
                              capsule, engine::QueryTriggers::kIgnore);
  if (!hit) return;
  // Feet 2 above the ground give 0.5, so the shadow has radius 0.36 and half strength. The clamp
  // covers ground found above the feet, which would otherwise make the shadow larger and darker
  // than at rest.
  const float height = std::clamp((feet.y - hit->point.y) / kShadowReach, 0.0f, 1.0f);
  AddShadow(scene, hit->point, kHandShadowRadius * (1 - height * 0.4f), 1 - height);
}

// Looks for an exactly equal colour and builds a rig only for a new one. The rigs sit behind
// pointers, so a returned reference stays good when the list grows.
const StableHandRig& LevelView::RigFor(engine::Color shirt) {
  for (const auto& [colour, rig] : _hands)
    if (colour == shirt) return *rig;
  return *_hands.emplace_back(shirt, std::make_unique<StableHandRig>(_meshes, shirt)).second;
}

void LevelView::AddRipples(SceneView& scene, const engine::ParticleSystem& particles,
                           const std::vector<WaterSurface>& waters) {
  for (const engine::ParticleSystem::Particle& particle : particles.particles()) {
    // A ring lies on the water it is over, wherever under it the swimmer's emitter hangs.
    Vec3 at = particle.position;
    // A particle over no water keeps its own height; where waters overlap, the last one in the
    // list decides.
    for (const WaterSurface& water : waters)
      if (at.x >= water.low.x && at.x <= water.high.x && at.z >= water.low.y &&
          at.z <= water.high.y)
        at.y = water.top;
    const float life = LifeShare(particle, particles);
    // A start size of 0.2 gives radius 0.2 at birth, 0.4 at half life and 0.6 at the end, while
    // the tint fades out over the same span.
    const float radius = particles.startSize * (1 + (kRippleGrowth - 1) * life);
    DrawItem ring;
    ring.mesh = _ripple;
    ring.model = Mat4::Translation(at + Vec3{0, 0.03f, 0}) * Mat4::Scaling({radius, 1, radius});
    ring.tint = Faded(look::kRipple, 1 - life);
    ring.shading = 0;
    scene.Add(_meshes, ring, true);
  }
}

void LevelView::AddShadow(SceneView& scene, Vec3 ground, float radius, float strength) {
  const Color shade = scenes::ui::theme::kShadow;
  DrawItem shadow;
  shadow.mesh = _primitives.shadow;
  // The disc has radius 1, so the scale is the radius itself. The small lift keeps it from
  // flickering against the ground it lies on.
  shadow.model = Mat4::Translation(ground + Vec3{0, 0.03f, 0}) * Mat4::Scaling({radius, 1, radius});
  shadow.tint = Faded(shade, strength);
  shadow.shading = 0;
  scene.Add(_meshes, shadow, true);
}

// Grass round the level out to the draw distance, so the world ends in fog, not at an edge.
void LevelView::AddOuterGrass(SceneView& scene, const GroundBounds& bounds, Color colour) {
  // Props alone can make a level, but without a ground there is no edge to surround.
  if (!bounds.any) return;
  const float reach = scene.farPlane * 1.2f;
  const Vec3 low{std::min(bounds.low.x, scene.eye.x - reach), 0,
                 std::min(bounds.low.z, scene.eye.z - reach)};
  const Vec3 high{std::max(bounds.high.x, scene.eye.x + reach), 0,
                  std::max(bounds.high.z, scene.eye.z + reach)};
  struct Strip {
    float x0, x1, z0, z1;
  };
  // Two strips run the full width beyond the ground in z, and two fill the sides between them, so
  // none overlap. For a ground from 0 to 100 both ways, the eye at its middle and a far plane of
  // 100, the outer edge runs from -70 to 170.
  const Strip strips[] = {{low.x, high.x, bounds.high.z, high.z},
                          {low.x, high.x, low.z, bounds.low.z},
                          {low.x, bounds.low.x, bounds.low.z, bounds.high.z},
                          {bounds.high.x, high.x, bounds.low.z, bounds.high.z}};
  DrawItem grass;
  grass.mesh = _square;
  grass.tint = colour;
  grass.shading = kGroundShading;
  grass.depth = scene.farPlane;  // under everything: drawn last of the opaque
  for (const Strip& strip : strips) {
    // A strip has no area where the ground itself already reaches past the draw distance on that
    // side.
    if (strip.x1 <= strip.x0 || strip.z1 <= strip.z0) continue;
    grass.model =
        Mat4::Translation({(strip.x0 + strip.x1) / 2, -0.02f, (strip.z0 + strip.z1) / 2}) *
        Mat4::Scaling({(strip.x1 - strip.x0) / 2, 1, (strip.z1 - strip.z0) / 2});
    scene.Add(_meshes, grass, false);
  }
}

MeshId LevelView::GroundMeshOf(const engine::HeightfieldCollider& ground, Color colour) {
  const auto owner = ground.gameObject().weak_from_this();
  auto found = _grounds.find(&ground);
  // An address can be used again by a later collider, so the owner is compared as well. Neither
  // owner ordering before the other means that both pointers share one control block, hence the
  // same object.
  if (found != _grounds.end() && !found->second.owner.owner_before(owner) &&
      !owner.owner_before(found->second.owner))
    return found->second.mesh;
  MeshData mesh = GroundMesh(ground, colour, kBankDepth);
  MeshId id;
  // Replacing keeps the id and raises the mesh's revision, which tells holders of a copy to take
  // it again.
  if (found != _grounds.end()) {
    id = found->second.mesh;
    _meshes.Replace(id, std::move(mesh));
  } else if (!_spareGrounds.empty()) {
    id = _spareGrounds.back();
    _spareGrounds.pop_back();
    _meshes.Replace(id, std::move(mesh));
  } else {
    id = _meshes.Add(std::move(mesh));
  }
  _grounds[&ground] = {owner, id};
  return id;
}

// Everything built into the mesh is part of the key, so equal props share one. Entries are not
// dropped, so a prop whose size or colour keeps changing adds a mesh for each new value.
MeshId LevelView::PropMeshOf(const std::string& kind, Vec3 size, Color colour) {
  const PropKey key{kind, size.x, size.y, size.z, colour.r, colour.g, colour.b, colour.a};
  const auto found = _props.find(key);
  if (found != _props.end()) return found->second;
  return _props[key] = _meshes.Add(PropMesh(kind, size, colour));
}

}  // namespace app
