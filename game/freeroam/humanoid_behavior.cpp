/*
 * Plays a character's named actions on its animator and relays the animation events that come
 * back. SetAction records the action and its trigger, fades to the state of the same name and
 * raises the "Action" flag; StopAction lowers the flag and fades to "None". The default action
 * goes through its trigger's SetAction rather than straight to the animator.
 */
#include "game/freeroam/humanoid_behavior.h"

#include <cmath>

#include "engine/world.h"
#include "game/freeroam/action_trigger.h"
#include "game/freeroam/animation_event_triggers.h"
#include "game/freeroam/game_manager.h"

namespace furlong::freeroam {

void HumanoidBehavior::Start() {
  _animator = gameObject().GetComponent<engine::Animator>();
  SetDefaultState();
}

engine::Animator* HumanoidBehavior::Anim() {
  // Looked up again while empty, so an action set before Start has run can still reach the
  // animator.
  if (!_animator) _animator = gameObject().GetComponent<engine::Animator>();
  return _animator.get();
}

void HumanoidBehavior::SetAction(const std::string& action, ActionTrigger* trigger) {
  ActionPerforming = action;
  CurrentTrigger = trigger;
  if (engine::Animator* animator = Anim()) {
    animator->CrossFade(action, kActionFade);
    animator->SetBool("Action", true);
  }
}

void HumanoidBehavior::StopAction() {
  if (engine::Animator* animator = Anim()) {
    // ActionPerforming and CurrentTrigger keep the values of the last action.
    animator->SetBool("Action", false);
    animator->CrossFade("None", kActionFade);
  }
}

void HumanoidBehavior::SetDefaultState() {
  if (ActionTrigger* action = DefaultAction.get()) action->SetAction();
}

void HumanoidBehavior::ActionEvents(const std::string& str) {
  if (AnimationEventTriggers* relay = AnimationTriggers.get()) relay->EventTrigger(str);
}

void HumanoidBehavior::LookAt(const engine::GameObject* t, float timer) {
  if (!t) return;
  engine::Vec3 toward = t->WorldPosition() - gameObject().WorldPosition();
  // Without the height difference the character stays upright. A target straight above or below
  // then leaves no direction to face, hence the return.
  toward.y = 0;
  if (toward.Length() <= 0) return;
  // With a timer of 5 and a 0.02 s frame the factor is 0.1, a tenth of the remaining turn.
  const float factor = static_cast<float>(world().clock().deltaTime) * timer;
  gameObject().SetWorldRotation(
      engine::Slerp(gameObject().WorldRotation(), engine::LookRotation(toward), factor));
}

HumanoidBehavior* PlayerBehavior() {
  GameManager* game = GameManager::Instance();
  engine::GameObject* player = game ? game->Player.get() : nullptr;
  return player ? player->GetComponentInChildren<HumanoidBehavior>() : nullptr;
}

}  // namespace furlong::freeroam
