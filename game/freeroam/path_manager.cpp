#include "game/freeroam/path_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/world.h"
#include "game/freeroam/path_target.h"

namespace furlong::freeroam {

using engine::Vec3;

namespace {

constexpr const char* kLineName = "PathLine";
constexpr double kFadeStep = 0.05;
// A follow object closer than this to its corner moves on to the next.
constexpr float kCornerReached = 1;

}  // namespace

void PathManager::Start() {
  CreateLine();
  if (engine::GameObject* follower = followObject.get())
    _trail = follower->GetComponentInChildren<engine::ParticleSystem>();
}

void PathManager::CreateLine() {
  engine::GameObject& object = gameObject().scene().CreateObject(kLineName);
  object.localRotation = engine::Quat::AxisAngle({1, 0, 0}, 90 * engine::kDegToRad);
  auto& line = object.AddComponent<engine::LineRenderer>();
  if (pathMaterial) line.sharedMaterials = {pathMaterial};
  line.textureMode = textreMode;
  line.alignment = engine::LineAlignment::kTransformZ;
  line.castShadows = false;
  line.receiveShadows = false;
  _line = &line;
}

void PathManager::DeletePath() {
  engine::LineRenderer* line = _line.get();
  if (!line) return;
  // Hidden now, so nothing finds or draws it before the world removes it.
  line->gameObject().SetActive(false);
  world().Destroy(line->gameObject());
  _line = nullptr;
}

const engine::GameObject* PathManager::FirstTarget() const {
  const auto* target = world().FindObjectOfType<PathTarget>();
  return target ? &target->gameObject() : nullptr;
}

void PathManager::FindPath() {
  if (!canFindPath) return;
  engine::GameObject* player = world().FindWithTag("Player");
  if (!player) {
    engine::LogError("No Player TAG Found");
    return;
  }
  const engine::GameObject* target = FirstTarget();
  if (!target) {
    engine::LogError("No Path Found");
    return;
  }
  m_PlayerNode = player;
  AssignPath(*player, *target);
  canFindPath = false;
  // The trail plays before the follow starts, so a follow that ends at once stops it.
  if (engine::ParticleSystem* trail = _trail.get()) trail->Play();
  if (hasFollowTrail && followObject) {
    // One follow object walks one route at a time.
    StopRoutine(_follow);
    _follow = StartRoutine(Follow());
  }
}

void PathManager::AssignPath(const engine::GameObject& source,
                             const engine::GameObject& destination) {
  DrawRoute(source.WorldPosition(), destination.WorldPosition());
  StopRoutine(_fade);
  _fade = StartRoutine(Fade());
}

void PathManager::AssignPath() {
  const engine::GameObject* from = m_PlayerNode.get();
  const engine::GameObject* to = m_TargetNode.get();
  if (!from || !to) {
    engine::LogError("No Path Found");
    return;
  }
  AssignPath(*from, *to);
  canFindPath = false;
  if (engine::ParticleSystem* trail = _trail.get()) trail->Play();
}

bool PathManager::DrawRoute(Vec3 from, Vec3 to) {
  DeletePath();
  CreateLine();
  const engine::NavMeshPath route = world().navigation().CalculatePath(from, to);
  const bool found = route.status != engine::NavMeshPathStatus::kPathInvalid;
  // The kept corners were raised when they were found; they are not raised twice.
  if (found) {
    corners = route.corners;
    for (Vec3& corner : corners) corner.y += pathOffset;
  }
  engine::LineRenderer& line = *_line;
  line.startWidth = pathWidth;
  line.endWidth = pathWidth;
  line.SetPositions(corners);
  return found;
}

engine::Routine PathManager::Fade() {
  if (pathMaterial) pathMaterial->SetFloat(engine::kAlphaProperty, pathAlpha);
  co_await engine::WaitSeconds(pathTime);
  // Counted in whole steps, so the last step is the one that reaches 0 however floats round.
  for (int step = 0;; ++step) {
    co_await engine::WaitSeconds(kFadeStep);
    const double value = pathAlpha - kFadeStep * step;
    if (pathMaterial) pathMaterial->SetFloat(engine::kAlphaProperty, static_cast<float>(value));
    const double lowered = value - kFadeStep;
    if (lowered <= -kFadeStep + 1e-6) break;
  }
  canFindPath = true;
}

// Walks the follow object corner by corner, re-routing every frame from the player. A route
// with no corners has nothing to walk; a re-route with fewer corners keeps the index inside it.
engine::Routine PathManager::Follow() {
  engine::GameObject* follower = followObject.get();
  if (!follower) co_return;
  if (corners.empty()) {
    if (engine::ParticleSystem* trail = _trail.get()) trail->Stop();
    co_return;
  }
  size_t c = 1 % corners.size();
  follower->SetWorldPosition(corners[0]);
  follower->SetActive(true);
  while (c != 0) {
    co_await engine::NextFrame();
    if (!followObject) co_return;
    const float dt = static_cast<float>(world().clock().deltaTime);
    const Vec3 at = engine::MoveTowards(follower->WorldPosition(), corners[c], followSpeed * dt);
    follower->SetWorldPosition(at);
    if ((at - corners[c]).Length() < kCornerReached) c = (c + 1) % corners.size();
    const engine::GameObject* from = m_PlayerNode.get();
    const engine::GameObject* to = FirstTarget();
    if (from && to) DrawRoute(from->WorldPosition(), to->WorldPosition());
    if (engine::LineRenderer* line = _line.get()) line->colorGradient = GradientColor;
    c = std::min(c, corners.size() - 1);
  }
  if (engine::ParticleSystem* trail = _trail.get()) trail->Stop();
}

}  // namespace furlong::freeroam
