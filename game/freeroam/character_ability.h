#pragma once

namespace furlong::freeroam {

class CharacterController;

// A plug-in step of the character controller.
class CharacterAbility {
 public:
  virtual ~CharacterAbility() = default;
  virtual void Init(CharacterController&) {}
  virtual void Move(CharacterController&) {}
};

}  // namespace furlong::freeroam
