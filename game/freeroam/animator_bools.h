#pragma once

#include <string>

#include "engine/animator.h"

namespace furlong::freeroam {

// On an animation state: sets a bool parameter on entering, on every pass and on leaving.
class m_AnimatorSetBool : public engine::StateBehaviour {
 public:
  std::string BoolString = "StickToGround";
  bool BoolEnterValue = false;
  bool BoolUpdate = false;
  bool BoolExitValue = false;

  void OnStateEnter(engine::Animator& animator) override {
    animator.SetBool(BoolString, BoolEnterValue);
  }
  void OnStateUpdate(engine::Animator& animator) override {
    animator.SetBool(BoolString, BoolUpdate);
  }
  void OnStateExit(engine::Animator& animator) override {
    animator.SetBool(BoolString, BoolExitValue);
  }
};

// On an animation state: clears a bool parameter when the state is left.
class m_AnimatorExitBool : public engine::StateBehaviour {
 public:
  std::string BoolString;

  void OnStateExit(engine::Animator& animator) override { animator.SetBool(BoolString, false); }
};

}  // namespace furlong::freeroam
