#pragma once

#include <vector>

#include "engine/instance.h"
#include "engine/virtual_camera.h"
#include "game/freeroam/singleton.h"
#include "game/freeroam/tick_list.h"

namespace furlong::freeroam {

class GameManager;
class ControllerInputManager;

// Owns the player's orbit: feeds the look input to the free-look cameras and turns a detached
// pivot that follows the player.
class CameraManager : public engine::Component, public IUpdateOptimizer {
 public:
  static CameraManager* Instance() { return _instance.Get(); }

  bool InitFromGameManager = true;
  engine::Ref<engine::CameraBrain> CameraBrain;
  engine::Ref<engine::GameObject> FollowTarget;
  engine::Vec3 FollowTargetOffset;
  std::vector<engine::Ref<engine::FreeLookCamera>> MainCamera;
  engine::Ref<engine::ImpulseSource> DefaultCameraShaker;
  float m_TurnSpeed = 1.5f;
  float m_TurnSmoothing = 0;
  float m_LookAngle = 0;
  float m_TiltAngle = 0;
  engine::Quat m_PivotTargetRot;
  engine::Ref<engine::Camera> camera;
  engine::Ref<GameManager> gameManager;
  engine::Ref<ControllerInputManager> Controller;
  engine::Ref<engine::GameObject> player;
  float x = 0;
  float y = 0;

  void Init();
  void Shake();
  void ChangeCameraUpdateMode(engine::CameraUpdate method);
  void CameraRotateTo(float) {}
  void CameraReset() {}
  void CameraResetBack();
  void BlendModeChange(engine::CameraBlend blend);

  void AddUpdate() override;
  void RemoveUpdate() override;
  void TickUpdate() override;
  // The pivot's local angles after the pitch clamp: pitch 180..340 becomes 340, 40..180
  // becomes 40, roll 0.
  static engine::Vec3 ClampPivotAngles(engine::Vec3 eulerDegrees);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { AddUpdate(); }
  void OnDisable() override { RemoveUpdate(); }

 private:
  void HoldStill();

  static inline thread_local Singleton<CameraManager> _instance;
};

}  // namespace furlong::freeroam
