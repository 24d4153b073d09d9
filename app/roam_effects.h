#pragma once

#include <vector>

#include "app/mesh_library.h"
#include "app/scene_view.h"
#include "engine/line_renderer.h"
#include "engine/particles.h"
#include "game/freeroam/path_manager.h"
#include "game/freeroam/steps_manager.h"

namespace app {

// The marks the free roam leaves, worked out without drawing: footsteps' tracks lying on the
// ground, dust puffs rising, splashes on the water with a ring where each one struck, the
// guide line as a ribbon, and the glowing follow object with its trail of sparks.
class RoamEffects {
 public:
  // Tracks show fully for this share of their lives, then fade out.
  static constexpr float kTrackSolidShare = 0.7f;
  // Dust grows to this many times its size over its life.
  static constexpr float kDustGrowth = 2.5f;
  // The follow object's halo, as many times its size.
  static constexpr float kHaloSize = 2.2f;

  explicit RoamEffects(MeshLibrary& meshes);

  // The particle systems a step manager or a guide draws with, so that the caller leaves them
  // out of whatever else it draws particles as.
  static std::vector<const engine::ParticleSystem*> Claimed(
      const furlong::freeroam::StepsManager& steps);
  static std::vector<const engine::ParticleSystem*> Claimed(
      const furlong::freeroam::PathManager& guide);

  void AddSteps(SceneView& scene, const furlong::freeroam::StepsManager& steps);
  void AddGuide(SceneView& scene, const furlong::freeroam::PathManager& guide);
  // Every line drawn in one frame takes a mesh of its own; Restart lets the next frame use
  // them again.
  void AddLine(SceneView& scene, const engine::LineRenderer& line);
  void Restart() { _linesUsed = 0; }

 private:
  void AddTracks(SceneView& scene, const engine::ParticleSystem& tracks);
  void AddDust(SceneView& scene, const engine::ParticleSystem& dust);
  void AddSplash(SceneView& scene, const engine::ParticleSystem& splash);
  void AddSparks(SceneView& scene, const engine::ParticleSystem& trail);
  // A ball for each particle, its radius scaled by 1 + growth times its share of life and its
  // opacity alpha times what is left of its life to the fade's power.
  struct BallLook {
    float shading, scale, growth, alpha, fadePower;
  };
  void AddBalls(SceneView& scene, const engine::ParticleSystem& system, const BallLook& look);
  MeshId LineMesh();

  MeshLibrary& _meshes;
  MeshId _track, _ball, _ring;
  std::vector<MeshId> _lines;
  size_t _linesUsed = 0;
};

// How far through its life a particle is, 0 to 1.
float LifeShare(const engine::ParticleSystem::Particle& particle,
                const engine::ParticleSystem& system);

// A tiled line's bands alternate with bands this much darker.
inline constexpr float kLineTileShade = 0.82f;

// The ribbon of a line in the world: a quad for each stretch between its points (and, when its
// texture tiles, for each tile of it), as wide as the line is there, coloured by its gradient
// times its material's colour, facing the eye or along its object's +Z as it is aligned.
MeshData LineRibbon(const engine::LineRenderer& line, engine::Vec3 eye);

}  // namespace app
