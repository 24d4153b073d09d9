#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace engine {

// How an emitter emits and how its particles look.
struct ParticleSettings {
  float emissionRate = 4;  // per second while playing
  float lifetime = 1.2f;
  float startSpeed = 0.6f;
  float riseSpeed = 0;
  float startSize = 0.3f;
  Color startColor;
  size_t maxParticles = 1000;
  bool playOnAwake = false;
};

// A simple emitter: particles start at a pose, drift outward on the pose's ground plane at
// startSpeed and upward at riseSpeed, and die after `lifetime` seconds of game time. Each
// carries its rotation, size and colour for the drawing code; beyond maxParticles the oldest
// goes first.
class ParticleSystem : public Component, public ParticleSettings {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Quat rotation;
    float age = 0;
    float size = 0.3f;
    Color color;
  };
  // Takes all of another system's settings at once.
  void Configure(const ParticleSettings& settings) {
    static_cast<ParticleSettings&>(*this) = settings;
  }
  const ParticleSettings& settings() const { return *this; }

  void Play() { _playing = true; }
  // Stops emitting; live particles run out their lives.
  void Stop() { _playing = false; }
  // Emits at the object's pose.
  void Emit(int count);
  // Emits at a pose of the world, wherever the object stands.
  void Emit(int count, Vec3 position, Quat rotation);
  bool isPlaying() const { return _playing; }
  const std::vector<Particle>& particles() const { return _particles; }
  // Every particle ever emitted.
  int emittedCount() const { return _emitted; }

 protected:
  // A Play before the object was first active stands.
  void Awake() override { _playing = _playing || playOnAwake; }
  void Update() override;

 private:
  std::vector<Particle> _particles;
  float _owed = 0;
  int _emitted = 0;
  bool _playing = false;
};

// A new object under `parent` with the original's name, layer and local pose and a particle
// system of its settings, playing as the original was.
ParticleSystem& CopyParticleSystem(const ParticleSystem& original, GameObject& parent);

// Lifts each foot bone onto the ground under it, by `weight` (0 off, 1 fully).
class FootPlacement : public Component {
 public:
  std::vector<std::string> feet;
  float weight = 1;
  uint32_t groundMask = 0xFFFFFFFFu;
  float reach = 0.5f;

 protected:
  void LateUpdate() override;
};

}  // namespace engine
