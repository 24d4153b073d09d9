#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Collider;

// A small rigid body moved in each physics step, before the trigger checks: forces gathered
// since the last step, gravity and drag change its velocity, the velocity moves it, and a
// capsule collider on its object slides along the solid colliders it would enter.
class Rigidbody : public Component {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  Vec3 velocity;
  bool useGravity = true;
  // Velocity lost per second, as a share: v /= 1 + drag × dt.
  float drag = 0;
  float mass = 1;
  // Physics never turns the body; it only moves it.
  bool freezeRotation = true;
  // The height stays where code puts it.
  bool freezePositionY = false;

  // A force in newtons that acts until the next physics step.
  void AddForce(Vec3 force) { _force = _force + force; }
  // A change of momentum (newton-seconds) given at the next physics step.
  void AddImpulse(Vec3 impulse) { _impulse = _impulse + impulse; }

  // One step of dt seconds: velocity, move, then collide and slide.
  void Simulate(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SlideCapsule(const Collider& capsule);

  Vec3 _force;
  Vec3 _impulse;
};

// Closest point on a collider's surface (or the point itself when inside) to `point`. A
// heightfield or mesh has no inside: the nearest point of its triangles.
Vec3 ClosestPoint(const Collider& collider, Vec3 point);

}  // namespace engine
