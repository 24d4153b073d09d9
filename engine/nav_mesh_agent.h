#pragma once

#include <cstdint>

#include "engine/navigation.h"
#include "engine/object.h"

namespace engine {

// Walks its object over the world's navigation mesh toward a destination. It moves its own
// object's position every frame (when updatePosition) but never turns the object.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  // Metres per second per second, speeding up and turning.
  float acceleration = 8;
  float stoppingDistance = 0;
  bool updatePosition = true;
  // Kept false: turning is left to whoever reads the velocity.
  bool updateRotation = false;
  bool isStopped = false;
  uint32_t areaMask = kAllAreas;

  // Routes from where the agent stands now; false (and no path) when no route exists.
  bool SetDestination(Vec3 target);
  // Forgets the route; the agent stands.
  void ResetPath();
  // Puts the agent on the mesh point nearest `position` at once, without a route or speed;
  // false when the mesh has no point near it.
  bool Warp(Vec3 position);

  Vec3 destination() const { return _destination; }
  Vec3 velocity() const { return _velocity; }
  // Along the route's remaining corners; 0 without a route.
  float remainingDistance() const;
  bool hasPath() const { return !_path.corners.empty(); }
  // Routes are computed as they are asked for, so none is ever waiting.
  bool pathPending() const { return false; }
  NavMeshPathStatus pathStatus() const { return _path.status; }
  const NavMeshPath& path() const { return _path; }
  // The corner the agent heads for; the route's first corner is where it started.
  size_t nextCorner() const { return _next; }

 protected:
  void Update() override;

 private:
  Vec3 Position() const;
  // Passes over the corners the agent has reached.
  void SkipReachedCorners();

  NavMeshPath _path;
  size_t _next = 0;
  Vec3 _destination;
  Vec3 _velocity;
};

}  // namespace engine
