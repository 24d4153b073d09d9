#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "game/freeroam/tick_list.h"

namespace furlong::freeroam {

class CharacterController;

// Turns the named input into a camera-relative move, a jump request and the walk/run toggle.
class ControllerInputManager : public engine::Component, public IUpdateOptimizer {
 public:
  bool CanControl = true;
  engine::Ref<CharacterController> m_Character;
  engine::Ref<engine::GameObject> m_Cam;
  engine::Vec3 m_CamForward;
  engine::Vec3 m_Move;
  bool m_Jump = false;
  bool m_Run = false;

  void Init();
  void AddUpdate() override;
  void RemoveUpdate() override;
  void TickUpdate() override;

 protected:
  void OnEnable() override { AddUpdate(); }
  void OnDisable() override { RemoveUpdate(); }
  void Start() override { Init(); }
};

}  // namespace furlong::freeroam
