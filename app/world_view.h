#pragma once

#include <optional>

#include "app/gait_clock.h"
#include "app/horse_rig.h"
#include "app/level_view.h"
#include "app/mesh_library.h"
#include "app/scene_view.h"
#include "app/track_scenery.h"
#include "engine/render.h"
#include "engine/world.h"

namespace app {

// What the window shows of the world in 3D, worked out without drawing anything: the active
// camera's view with every horse model it sees in its pose and coat, the racecourse or the
// free-roam level when one is shown, and horse models that stand on the interface, each in its own
// small view.
class WorldView {
 public:
  // Horses nearer the eye than this (in metres, from the middle of the body) are not drawn;
  // from there they fade in, and they are solid from kSolidFrom on.
  static constexpr float kHiddenWithin = 2.0f;
  static constexpr float kSolidFrom = 4.5f;

  WorldView();

  // The active camera's view on a canvas of that size, or nothing when no camera is active.
  std::optional<SceneView> See(const engine::World& world, engine::Vec2 canvasSize);
  // A horse model on the interface, seen from its right front and filling the rectangle; the
  // panel behind it shows instead of the sky.
  SceneView SeeMounted(const engine::World& world, const engine::Renderer& body, engine::Rect rect);

  const MeshLibrary& meshes() const { return _meshes; }

 private:
  void AddHorses(SceneView& scene, const engine::World& world, const engine::Camera& camera);
  void AddHorse(SceneView& scene, const engine::World& world, const engine::Renderer& body,
                const engine::Mat4& root, float alpha);
  void AddRaceMarks(SceneView& scene, const engine::GameObject& racer, const engine::Mat4& root,
                    float time);
  void AddCourse(SceneView& scene, const engine::World& world);

  MeshLibrary _meshes;
  Primitives _primitives;
  HorseRig _rig;
  TrackScenery _track;
  LevelView _level;
  MeshId _marker;
  GaitClock _gaits;
};

// The body of a horse model that stands on the interface: a model without a rectangle of its
// own right under an interface object, drawn in that object's rectangle. Nothing for a model
// in the world.
const engine::Renderer* MountedHorseBody(const engine::GameObject& model);

// The object's transform in the world, its parents' scales included.
engine::Mat4 WorldMatrix(const engine::GameObject& object);

}  // namespace app
