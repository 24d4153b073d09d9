#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

// A simple emitter: particles start at the object's position, drift at startSpeed outward on
// the ground plane and die after `lifetime` seconds of game time.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
  };
  float emissionRate = 4;  // per second while playing
  float lifetime = 1.2f;
  float startSpeed = 0.6f;
  float startSize = 0.3f;
  bool playOnAwake = false;

  void Play() { _playing = true; }
  // Stops emitting; live particles run out their lives.
  void Stop() { _playing = false; }
  void Emit(int count);
  bool isPlaying() const { return _playing; }
  const std::vector<Particle>& particles() const { return _particles; }
  int emittedCount() const { return _emitted; }

 protected:
  void Awake() override { _playing = playOnAwake; }
  void Update() override;

 private:
  std::vector<Particle> _particles;
  float _owed = 0;
  int _emitted = 0;
  bool _playing = false;
};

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
