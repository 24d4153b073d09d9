#pragma once

#include "engine/math.h"
#include "engine/nav_mesh_agent.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/freeroam/character_controller.h"

namespace furlong::freeroam::AS {

// Walks its character toward a target over the navigation mesh by handing the agent's
// velocity to the character controller; the target is the player once a game manager exists.
class AIController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  float StoppingDistance = 2;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<CharacterController> character;

  void SetTarget(engine::GameObject* newTarget) { target = newTarget; }
  void SetTargetPlayer();
  // The level direction (sin a, 0, cos a) of `angleInDegrees`; a local angle has the object's
  // own yaw added first.
  engine::Vec3 DirFromAngel(float angleInDegrees, bool angleIsGlobal) const;
  // The agent stands at the end of a complete route, within its stopping distance.
  bool Arrived() const;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Routine TargetThePlayerOnceThereIsAGameManager();
  void Move();
};

}  // namespace furlong::freeroam::AS
