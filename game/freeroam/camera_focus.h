#pragma once

#include "engine/event.h"
#include "engine/routine.h"
#include "engine/virtual_camera.h"

namespace furlong::freeroam {

// Takes the view to a scripted shot for a while, with the controls, and hands both back.
class CameraFocus : public engine::Component {
 public:
  float FocusTimer = 5;
  int Priority = 11;
  engine::CameraBlend BlendModeStart{engine::BlendStyle::kEaseInOut, 2};
  engine::CameraBlend BlendModeEnd{engine::BlendStyle::kEaseInOut, 2};
  bool OffControls = true;
  bool OnControls = true;
  float StartDelay = 0;
  float StartEventDelay = 0;
  float EndEventDelay = 0;
  bool EndManually = false;
  engine::Ref<engine::VirtualCamera> VirtualCameraFocus;
  bool FollowPlayer = false;
  bool LookAtPlayer = false;
  bool DisableAtEnd = true;
  engine::Event<> On_VirtualCameraFocus_Start;
  engine::Event<> On_VirtualCameraFocus_End;

  void Focus();
  void FocusEnd();

 protected:
  void Start() override;

 private:
  engine::Routine FocusRoutine();
  engine::Routine FocusEndRoutine();
  engine::Routine EndShot();
  void SetBrainBlend(const engine::CameraBlend& blend);
  void HandOver(bool takeAway);
};

// Points the virtual camera on its object at the player's model once a game manager exists.
class CameraTargetSetPlayer : public engine::Component {
 public:
  bool SetFollow = true;
  bool SetLookAt = true;

 protected:
  void OnEnable() override;

 private:
  engine::Routine AimWhenReady();
};

// Switches the camera manager's brain to its update timing.
class CameraUpdateChanger : public engine::Component {
 public:
  engine::CameraUpdate m_UpdateMethod = engine::CameraUpdate::kLateUpdate;
  void ChangeCameraUpdateMode();
};

}  // namespace furlong::freeroam
