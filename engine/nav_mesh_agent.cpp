#include "engine/nav_mesh_agent.h"

#include "engine/world.h"

namespace engine {
namespace {

// A corner closer than this counts as reached.
constexpr float kCornerReach = 0.05f;
// How far off the mesh a warp may look.
constexpr float kWarpReach = 4;

}  // namespace

Vec3 NavMeshAgent::Position() const {
  return gameObject().WorldPosition();
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  _destination = target;
  _path = world().navigation().CalculatePath(Position(), target, areaMask);
  _next = _path.corners.size() > 1 ? 1 : 0;
  if (_path.status == NavMeshPathStatus::kPathInvalid) _path.corners.clear();
  return hasPath();
}

void NavMeshAgent::ResetPath() {
  _path = {};
  _next = 0;
  _velocity = {};
}

bool NavMeshAgent::Warp(Vec3 position) {
  const NavMesh* mesh = world().navigation().mesh();
  const auto onMesh = mesh ? mesh->SamplePosition(position, kWarpReach) : std::nullopt;
  if (!onMesh) return false;
  gameObject().SetWorldPosition(*onMesh);
  ResetPath();
  return true;
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath()) return 0;
  float distance = 0;
  Vec3 from = Position();
  for (size_t i = _next; i < _path.corners.size(); ++i) {
    distance += (_path.corners[i] - from).Length();
    from = _path.corners[i];
  }
  return distance;
}

void NavMeshAgent::SkipReachedCorners() {
  while (_next + 1 < _path.corners.size() &&
         (_path.corners[_next] - Position()).Length() < kCornerReach)
    ++_next;
}

// Heads for the next corner at up to `speed`, speeding up and turning at `acceleration`, and
// stands once the route's end is within the stopping distance.
void NavMeshAgent::Update() {
  const float dt = static_cast<float>(world().clock().deltaTime);
  if (!hasPath() || isStopped || remainingDistance() <= stoppingDistance) {
    _velocity = {};
    return;
  }
  SkipReachedCorners();
  const Vec3 toCorner = _path.corners[_next] - Position();
  const Vec3 desired = Normalized(toCorner) * speed;
  _velocity = MoveTowards(_velocity, desired, acceleration * dt);
  if (!updatePosition) return;
  const float step = _velocity.Length() * dt;
  const Vec3 move = step >= toCorner.Length() ? toCorner : _velocity * dt;
  gameObject().SetWorldPosition(Position() + move);
}

}  // namespace engine
