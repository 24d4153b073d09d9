/*
 * Starts and stops an action on a humanoid and, when a spot is given, moves the body there tick by
 * tick. SetAction resets the move and joins the game manager's tick list; TickUpdate snaps or
 * eases the body until the timer runs out, then marks PositionSet and leaves the list.
 */
#include "game/freeroam/action_trigger.h"

#include <algorithm>

#include "engine/world.h"
#include "game/freeroam/game_manager.h"
#include "game/freeroam/humanoid_behavior.h"
#include "game/freeroam/state_ik.h"

namespace furlong::freeroam {

void ActionTrigger::SetAction() {
  PositionSet = false;
  timer = 0;
  if (IsPlayer && !Behavior) Behavior = PlayerBehavior();
  if (HumanoidBehavior* actor = Behavior.get()) {
    actor->SetAction(ActionToPerform, this);
    if (AnimationEvents) actor->AnimationTriggers = AnimationEvents;
  }
  if (StateIK* ik = Ik.get()) ik->SetIk(true);
  // Joined once however often the action is set, so one move runs at one pace.
  if (TeleportPosition) {
    RemoveUpdate();
    AddUpdate();
  }
  OnActionStart.Invoke();
}

void ActionTrigger::StopAction() {
  if (HumanoidBehavior* actor = Behavior.get()) actor->StopAction();
  if (StateIK* ik = Ik.get()) ik->SetIk(false);
  OnActionStop.Invoke();
}

void ActionTrigger::AddUpdate() {
  GameManager::Join(&GameManager::m_TickUpdate, *this, [this] { TickUpdate(); });
}

void ActionTrigger::RemoveUpdate() {
  GameManager::Leave(&GameManager::m_TickUpdate, *this);
}

void ActionTrigger::TickUpdate() {
  HumanoidBehavior* actor = Behavior.get();
  const engine::GameObject* spot = TeleportPosition.get();
  // Losing the actor or the spot in mid-move ends it here, with PositionSet still false.
  if (PositionSet || !actor || !spot) {
    RemoveUpdate();
    return;
  }
  const float dt = static_cast<float>(world().clock().deltaTime);
  engine::GameObject& body = actor->gameObject();
  if (Lerp) {
    // The cap prevents overshoot: at LerpSpeed 2 a 0.1 s tick covers 0.2 of the remaining way, and
    // one of 0.5 s or longer covers it all.
    const float factor = std::min(1.0f, dt * LerpSpeed);
    body.SetWorldPose(engine::Lerp(body.WorldPosition(), spot->WorldPosition(), factor),
                      engine::Slerp(body.WorldRotation(), spot->WorldRotation(), factor));
  } else {
    body.SetWorldPose(spot->WorldPosition(), spot->WorldRotation());
  }
  timer += dt;
  // Time ends the move, not arrival, so an eased body can stop short of the spot.
  if (timer >= (Lerp ? PositionLerpTimer : PositionSetTimer)) {
    PositionSet = true;
    RemoveUpdate();
  }
}

}  // namespace furlong::freeroam
