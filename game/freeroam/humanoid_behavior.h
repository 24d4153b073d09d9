#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace furlong::freeroam {

class ActionTrigger;
class AnimationEventTriggers;

// A character that performs actions; it sits on its animator's object and hears its events.
class HumanoidBehavior : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr float kActionFade = 0.1f;

  std::string CharacterName;
  engine::Ref<ActionTrigger> DefaultAction;
  std::string ActionPerforming;
  engine::Ref<ActionTrigger> CurrentTrigger;
  engine::Ref<AnimationEventTriggers> AnimationTriggers;

  virtual void SetAction(const std::string& action, ActionTrigger* trigger);
  void StopAction();
  void SetDefaultState();
  void ActionEvents(const std::string& str);
  // Turns about the vertical axis toward t, by the factor frame time × timer.
  void LookAt(const engine::GameObject* t, float timer);

  void OnAnimationEvent(const std::string& function) override { ActionEvents(function); }

 protected:
  void Start() override;

 private:
  engine::Animator* Anim();

  engine::Ref<engine::Animator> _animator;
};

// The player character's behaviour, found under the game manager's player; null without one.
HumanoidBehavior* PlayerBehavior();

}  // namespace furlong::freeroam
