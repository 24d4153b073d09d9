#pragma once

#include <string>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/freeroam/tick_list.h"

namespace furlong::freeroam {

class AnimationEventTriggers;
class HumanoidBehavior;
class StateIK;

// An action a humanoid performs: an animation state, an optional move to a spot (snapped for
// PositionSetTimer seconds or eased for PositionLerpTimer), start and stop events.
class ActionTrigger : public engine::Component, public IUpdateOptimizer {
 public:
  bool IsPlayer = false;
  std::string ActionToPerform = "None";
  engine::Ref<HumanoidBehavior> Behavior;
  engine::Ref<AnimationEventTriggers> AnimationEvents;
  engine::Ref<engine::GameObject> TeleportPosition;
  bool Lerp = false;
  float LerpSpeed = 2;
  engine::Ref<StateIK> Ik;
  engine::Event<> OnActionStart;
  engine::Event<> OnActionStop;
  float PositionSetTimer = 0.5f;
  float PositionLerpTimer = 2;
  bool PositionSet = false;
  float timer = 0;

  void SetAction();
  void StopAction();

  void AddUpdate() override;
  void RemoveUpdate() override;
  void TickUpdate() override;
};

}  // namespace furlong::freeroam
