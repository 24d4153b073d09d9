#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "app/mesh_library.h"
#include "app/roam_effects.h"
#include "app/scene_view.h"
#include "app/stable_hand_rig.h"
#include "engine/level_collider.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/world.h"

namespace app {

// What a camera sees of a free-roam level, worked out without drawing: the ground from its
// heightfield colliders, the water, the props by their mesh names, the stable hand posed by
// its animator, the footsteps' marks, the guide line and its follow object, other particles as
// rings on the water, blob shadows under what stands on the ground, and the level's light and
// fog. Objects off the camera's layers, beyond its view
// distance or outside its view are left out.
class LevelView {
 public:
  // The share of the draw distance where fog starts, and where it hides everything.
  static constexpr float kFogStart = 0.4f;
  static constexpr float kFogEnd = 1.5f;
  // How far below the ground's lowest point its banks reach down.
  static constexpr float kBankDepth = 2.5f;

  LevelView(MeshLibrary& meshes, const Primitives& primitives);

  // Adds the level's items to the camera's view; adds nothing when the world holds no level.
  void SeeLevel(SceneView& scene, const engine::World& world, const engine::Camera& camera);

  // The top of a water object, over its rectangle in x and z.
  struct WaterSurface {
    engine::Vec2 low, high;
    float top = 0;
  };

 private:
  struct GroundBounds {
    engine::Vec3 low, high;
    bool any = false;
  };
  struct CachedGround {
    std::weak_ptr<const engine::Object> owner;
    MeshId mesh;
  };
  using PropKey = std::tuple<std::string, float, float, float, float, float, float, float>;

  // Whether the camera cannot see a sphere on that object's layer.
  static bool OutOfSight(const SceneView& scene, const engine::Camera& camera,
                         const engine::GameObject& object, engine::Vec3 centre, float radius);
  void AddGround(SceneView& scene, const engine::Camera& camera,
                 const engine::HeightfieldCollider& ground, engine::Color colour,
                 GroundBounds& bounds);
  void AddProp(SceneView& scene, const engine::Camera& camera, const engine::Renderer& renderer);
  void AddHand(SceneView& scene, const engine::World& world, const engine::Camera& camera,
               const engine::Animator& animator);
  void AddRipples(SceneView& scene, const engine::ParticleSystem& particles,
                  const std::vector<WaterSurface>& waters);
  void AddShadow(SceneView& scene, engine::Vec3 ground, float radius, float strength);
  void AddOuterGrass(SceneView& scene, const GroundBounds& bounds, engine::Color colour);
  MeshId GroundMeshOf(const engine::HeightfieldCollider& ground, engine::Color colour);
  MeshId PropMeshOf(const std::string& kind, engine::Vec3 size, engine::Color colour);
  const StableHandRig& RigFor(engine::Color shirt);

  MeshLibrary& _meshes;
  const Primitives& _primitives;
  // One rig for each shirt worn in the level: the player's, and each person's.
  std::vector<std::pair<engine::Color, std::unique_ptr<StableHandRig>>> _hands;
  MeshId _ripple;
  MeshId _square;
  std::unordered_map<const engine::Collider*, CachedGround> _grounds;
  std::vector<MeshId> _spareGrounds;  // meshes of grounds since destroyed, to fill again
  std::map<PropKey, MeshId> _props;
  RoamEffects _effects;
};

}  // namespace app
