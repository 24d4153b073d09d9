/*
 * Ages and moves particles kept oldest first in one vector, copies an emitter onto a new object,
 * and raises feet onto the ground. Timed and direct emission both end in the posed Emit, which
 * alone appends particles and applies the cap.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {

void ParticleSystem::Emit(int count) {
  const auto [position, rotation] = gameObject().WorldPose();
  Emit(count, position, rotation);
}

void ParticleSystem::Emit(int count, Vec3 position, Quat rotation) {
  for (int i = 0; i < count; ++i) {
    // Spread evenly round the circle so no random draw is spent on looks.
    const float angle = 2 * kPi * static_cast<float>(_emitted % 8) / 8;
    // The count runs on across calls: with 10 already emitted, 10 % 8 = 2 gives a quarter turn,
    // the pose's +X.
    const Vec3 outward = rotation.Rotate({std::sin(angle), 0, std::cos(angle)});
    _particles.push_back({position, outward * startSpeed + Vec3{0, riseSpeed, 0}, rotation, 0,
                          startSize, startColor});
    ++_emitted;
  }
  if (_particles.size() > maxParticles)
    _particles.erase(
        _particles.begin(),
        _particles.begin() + static_cast<std::ptrdiff_t>(_particles.size() - maxParticles));
}

void ParticleSystem::Update() {
  const float dt = static_cast<float>(world().clock().deltaTime);
  for (Particle& particle : _particles) {
    particle.age += dt;
    particle.position = particle.position + particle.velocity * dt;
  }
  // Ageing and removal come before the playing check, so particles still die after Stop.
  std::erase_if(_particles, [&](const Particle& p) { return p.age >= lifetime; });
  if (!_playing) return;
  // Carries the fraction between frames: at 4 per second and 0.1 s frames, the third reaches 1.2,
  // emits one and keeps 0.2.
  _owed += emissionRate * dt;
  const int whole = static_cast<int>(_owed);
  _owed -= static_cast<float>(whole);
  Emit(whole);
}

ParticleSystem& CopyParticleSystem(const ParticleSystem& original, GameObject& parent) {
  const GameObject& from = original.gameObject();
  GameObject& copy = parent.scene().CreateObject(from.name, &parent);
  copy.layer = from.layer;
  copy.localPosition = from.localPosition;
  copy.localRotation = from.localRotation;
  copy.localScale = from.localScale;
  auto& system = copy.AddComponent<ParticleSystem>();
  // Only settings carry over; the copy starts with no particles.
  system.Configure(original.settings());
  if (original.isPlaying()) system.Play();
  return system;
}

void FootPlacement::LateUpdate() {
  for (const std::string& name : feet) {
    GameObject* foot = gameObject().FindChild(name);
    if (!foot) continue;
    const Vec3 at = foot->WorldPosition();
    const auto hit = world().physics().Raycast(at + Vec3{0, reach, 0}, {0, -1, 0}, reach * 2,
                                               groundMask, nullptr, QueryTriggers::kIgnore);
    // Feet are never lowered. A foot at 0.1 over ground at 0.3 with weight 0.5 rises to 0.2.
    if (!hit || hit->point.y <= at.y) continue;
    foot->SetWorldPosition({at.x, at.y + (hit->point.y - at.y) * Clamp01(weight), at.z});
  }
}

}  // namespace engine
