/*
 * Drives the orbit cameras and the follow pivot from the mouse. Init finds the player and its
 * input and detaches the pivot; each fixed tick then feeds the raw axes to the free-look cameras,
 * carries the pivot along with the player and turns it within pitch limits. InitFromGameManager
 * decides whether Init is run by the game manager's list or by Start. Until Init has found a
 * Controller, the tick only holds the cameras still.
 */
#include "game/freeroam/camera_manager.h"

#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/freeroam/controller_input_manager.h"
#include "game/freeroam/game_manager.h"

namespace furlong::freeroam {

using engine::Quat;
using engine::Vec3;

namespace {
constexpr float kLowestPitch = 340;  // 20 degrees up
constexpr float kHighestPitch = 40;  // 40 degrees down
}  // namespace

void CameraManager::Awake() {
  _instance.Register(*this);
  if (!InitFromGameManager) return;
  GameManager::Join(&GameManager::m_InitAllBehavior, *this, [this] { Init(); });
}

void CameraManager::Start() {
  if (!InitFromGameManager) Init();
}

void CameraManager::AddUpdate() {
  GameManager::Join(&GameManager::m_FixedTickUpdate, *this, [this] { TickUpdate(); });
}

void CameraManager::RemoveUpdate() {
  GameManager::Leave(&GameManager::m_FixedTickUpdate, *this);
}

void CameraManager::Init() {
  gameManager = GameManager::Instance();
  camera = CameraBrain ? CameraBrain->outputCamera() : nullptr;
  for (const auto& freeLook : MainCamera)
    if (freeLook) freeLook->xAxis.inputAxisName = freeLook->yAxis.inputAxisName = "";
  player = gameManager ? gameManager->Player.get() : nullptr;
  Controller = player ? player->GetComponent<ControllerInputManager>() : nullptr;
  if (!Controller) engine::LogError("CameraManager: no player input; the orbit stays still");
  if (engine::GameObject* pivot = FollowTarget.get()) {
    m_PivotTargetRot = pivot->localRotation;
    // Taken before the detach below, while localPosition is still the offset from the parent.
    FollowTargetOffset = pivot->localPosition;
    pivot->SetParentKeepingWorldPose(nullptr);
  }
}

// Zeroes the inputs instead of just not refreshing them, since the last mouse values would
// otherwise stay in the axes and keep the orbit turning.
void CameraManager::HoldStill() {
  for (const auto& freeLook : MainCamera)
    if (freeLook) freeLook->xAxis.inputValue = freeLook->yAxis.inputValue = 0;
  x = y = 0;
}

void CameraManager::TickUpdate() {
  if (!Controller || !Controller->CanControl) {
    HoldStill();
    return;
  }
  const engine::Input& input = world().input();
  x = input.GetAxisRaw("Mouse X");
  y = input.GetAxisRaw("Mouse Y");
  for (const auto& freeLook : MainCamera) {
    if (!freeLook) continue;
    freeLook->xAxis.inputValue = x;
    freeLook->yAxis.inputValue = y;
  }
  engine::GameObject* pivot = FollowTarget.get();
  // The free-look cameras already have their input, so a missing pivot ends only the pivot's part.
  if (!pivot || !player) return;
  // The detached pivot no longer follows by itself. The offset is added in world axes, so it does
  // not swing round when the player turns.
  pivot->SetWorldPosition(player->WorldPosition() + FollowTargetOffset);
  m_LookAngle = x * m_TurnSpeed;
  // Negated because a smaller pitch looks up: mouse up gives a negative step.
  m_TiltAngle = -y * m_TurnSpeed;
  m_PivotTargetRot = Quat::Euler(m_TiltAngle, m_LookAngle, 0);
  // The angles are this tick's step, not a heading, so they are composed onto the current
  // rotation.
  const Quat target = pivot->localRotation * m_PivotTargetRot;
  pivot->localRotation =
      m_TurnSmoothing > 0
          ? engine::Slerp(pivot->localRotation, target,
                          m_TurnSmoothing * static_cast<float>(engine::Clock::kFixedDeltaTime))
          : target;
  // Clamped after the turn, so the stored rotation that the next tick builds on is within the
  // limits.
  const Vec3 angles = ClampPivotAngles(engine::EulerDegrees(pivot->localRotation));
  pivot->localRotation = Quat::Euler(angles.x, angles.y, angles.z);
}

Vec3 CameraManager::ClampPivotAngles(Vec3 angles) {
  // Upward pitch appears just below 360, so each half of the circle has its own limit: 300 becomes
  // 340, 350 stays, 60 becomes 40.
  if (angles.x > 180 && angles.x < kLowestPitch) angles.x = kLowestPitch;
  if (angles.x > kHighestPitch && angles.x <= 180) angles.x = kHighestPitch;
  // Composing yaw and pitch steps builds up roll; dropping it keeps the horizon level.
  angles.z = 0;
  return angles;
}

void CameraManager::Shake() {
  if (DefaultCameraShaker) DefaultCameraShaker->GenerateImpulse();
}

void CameraManager::ChangeCameraUpdateMode(engine::CameraUpdate method) {
  if (CameraBrain) CameraBrain->updateMethod = method;
}

void CameraManager::BlendModeChange(engine::CameraBlend blend) {
  if (CameraBrain) CameraBrain->defaultBlend = blend;
}

void CameraManager::CameraResetBack() {
  engine::GameObject* pivot = FollowTarget.get();
  if (!player) return;
  const Vec3 ahead = player->WorldPosition() + player->Forward();
  if (pivot) {
    const Vec3 toAhead = ahead - pivot->WorldPosition();
    // Yaw is measured from +z toward +x, so a point straight along +x gives 90. Pitch and roll are
    // kept.
    const float yaw = std::atan2(toAhead.x, toAhead.z) * engine::kRadToDeg;
    const Vec3 angles = engine::EulerDegrees(pivot->localRotation);
    pivot->localRotation = Quat::Euler(angles.x, yaw, angles.z);
  }
  const float playerYaw = engine::EulerDegrees(player->WorldRotation()).y;
  // The axis value is set directly, not through the mouse input, so the reset also works while
  // control is off.
  for (const auto& freeLook : MainCamera)
    if (freeLook) freeLook->xAxis.value = engine::WrapDegrees180(playerYaw);
}

}  // namespace furlong::freeroam
