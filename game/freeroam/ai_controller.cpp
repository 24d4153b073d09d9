/*
 * Steers a character over the navigation mesh with a child agent that plans the route. Each fixed
 * step brings the agent back to the object, gives it the target's position and passes its velocity
 * to the CharacterController. Start finds both components, then waits for a GameManager before
 * taking the player as target.
 */
#include "game/freeroam/ai_controller.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/freeroam/game_manager.h"

namespace furlong::freeroam::AS {

using engine::Vec3;

namespace {
// Beyond this the agent is put back on the object at once rather than slid there.
constexpr float kTeleportDistance = 0.5f;
}  // namespace

void AIController::Start() {
  // The first child whose subtree holds an agent wins.
  for (engine::GameObject* child : gameObject().children())
    if (auto* found = child->GetComponentInChildren<engine::NavMeshAgent>()) {
      agent = found;
      break;
    }
  character = gameObject().GetComponent<CharacterController>();
  if (engine::NavMeshAgent* own = agent.get()) {
    own->SetEnabled(true);
    own->updateRotation = false;
    own->gameObject().SetParentKeepingWorldPose(&gameObject());
  } else {
    engine::LogError("AIController: " + gameObject().name +
                     " has no navigation agent among its children and stands still");
  }
  StartRoutine(TargetThePlayerOnceThereIsAGameManager());
}

engine::Routine AIController::TargetThePlayerOnceThereIsAGameManager() {
  while (!GameManager::Instance()) co_await engine::NextFrame();
  SetTargetPlayer();
}

void AIController::SetTargetPlayer() {
  if (GameManager* manager = GameManager::Instance()) target = manager->Player.get();
}

Vec3 AIController::DirFromAngel(float angleInDegrees, bool angleIsGlobal) const {
  // For an object yawed 90 degrees, a local angle of 0 gives about (1, 0, 0).
  if (!angleIsGlobal) angleInDegrees += engine::EulerDegrees(gameObject().WorldRotation()).y;
  const float radians = angleInDegrees * engine::kDegToRad;
  return {std::sin(radians), 0, std::cos(radians)};
}

void AIController::FixedUpdate() {
  engine::NavMeshAgent* own = agent.get();
  if (!own) {
    // Without an agent the character still receives a zero move every fixed step.
    if (CharacterController* walker = character.get()) walker->Move({}, false);
    return;
  }
  const Vec3 here = gameObject().WorldPosition();
  if ((own->gameObject().WorldPosition() - here).Length() > kTeleportDistance)
    own->Warp(here);
  else
    own->gameObject().SetWorldPosition(here);
  Move();
}

bool AIController::Arrived() const {
  const engine::NavMeshAgent* own = agent.get();
  if (!own) return false;
  // While a path is pending, the remaining distance does not yet describe the new route. With a
  // stopping distance of 2, an agent 1.5 away has arrived only once it has no path or no speed; a
  // partial route does not count.
  return !own->pathPending() && own->remainingDistance() <= own->stoppingDistance &&
         (!own->hasPath() || own->velocity().Length() == 0) &&
         own->pathStatus() == engine::NavMeshPathStatus::kPathComplete;
}

// Needs a live agent: FixedUpdate returns before this call when there is none.
void AIController::Move() {
  CharacterController* walker = character.get();
  engine::NavMeshAgent& own = *agent;
  if (const engine::GameObject* goal = target.get()) {
    own.isStopped = false;
    own.SetDestination(goal->WorldPosition());
    own.stoppingDistance = StoppingDistance;
    if (!Arrived()) {
      if (walker) walker->Move(own.velocity(), false);
      return;
    }
  }
  // Reached on arrival and also without a target; both mean a zero move.
  if (walker) walker->Move({}, false);
}

}  // namespace furlong::freeroam::AS
