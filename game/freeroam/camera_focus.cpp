/*
 * Plays scripted camera shots and aims cameras at the player. FocusRoutine activates the shot,
 * takes the focus, fires the start event and holds; EndShot reverses this, either at the end of
 * that routine or when FocusEnd is called. Managers that do not exist at the time are skipped, so
 * the shot itself still runs.
 */
#include "game/freeroam/camera_focus.h"

#include "engine/world.h"
#include "game/freeroam/camera_manager.h"
#include "game/freeroam/character_controller.h"
#include "game/freeroam/game_manager.h"
#include "game/freeroam/ui_manager.h"

namespace furlong::freeroam {

namespace {
constexpr double kAfterHold = 0.1;
}  // namespace

void CameraFocus::Start() {
  engine::SetShown(VirtualCameraFocus, false);
}

void CameraFocus::Focus() {
  StartRoutine(FocusRoutine());
}

void CameraFocus::FocusEnd() {
  StartRoutine(FocusEndRoutine());
}

void CameraFocus::SetBrainBlend(const engine::CameraBlend& blend) {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->BlendModeChange(blend);
}

// takeAway: the shot holds the focus and, as asked, the controls.
void CameraFocus::HandOver(bool takeAway) {
  // With both flags true, the start passes Focus(true) and SetControlls(false), and the end passes
  // the opposite. A false OffControls leaves the controls on during the shot.
  const bool focus = takeAway ? OffControls : !OnControls;
  if (UIManager* ui = UIManager::Instance()) ui->Focus(focus);
  if (GameManager* manager = GameManager::Instance()) manager->SetControlls(!focus);
}

engine::Routine CameraFocus::FocusRoutine() {
  co_await engine::WaitSeconds(StartDelay);
  // The blend is set before the shot becomes active, so that the switch to it can use
  // BlendModeStart.
  SetBrainBlend(BlendModeStart);
  if (engine::VirtualCamera* shot = VirtualCameraFocus.get()) {
    shot->priority = Priority;
    shot->gameObject().SetActive(true);
    GameManager* manager = GameManager::Instance();
    engine::GameObject* player = manager ? manager->Player.get() : nullptr;
    if (FollowPlayer) shot->follow = player;
    if (LookAtPlayer) shot->lookAt = player;
  }
  HandOver(true);
  co_await engine::WaitSeconds(StartEventDelay);
  On_VirtualCameraFocus_Start.Invoke();
  co_await engine::WaitSeconds(FocusTimer);
  SetBrainBlend(BlendModeEnd);
  co_await engine::WaitSeconds(kAfterHold);
  // The shot stays active here, with BlendModeEnd already in place, until FocusEnd is called.
  if (EndManually) co_return;
  co_await EndShot();
}

engine::Routine CameraFocus::EndShot() {
  if (engine::VirtualCamera* shot = VirtualCameraFocus.get()) {
    shot->gameObject().SetActive(false);
    shot->priority = 0;
  }
  co_await engine::WaitSeconds(EndEventDelay);
  On_VirtualCameraFocus_End.Invoke();
  HandOver(false);
}

engine::Routine CameraFocus::FocusEndRoutine() {
  co_await EndShot();
  // The object is switched only after EndShot has fired the end event and handed the controls
  // back.
  gameObject().SetActive(!DisableAtEnd);
}

void CameraTargetSetPlayer::OnEnable() {
  StartRoutine(AimWhenReady());
}

engine::Routine CameraTargetSetPlayer::AimWhenReady() {
  while (!GameManager::Instance()) co_await engine::NextFrame();
  GameManager* manager = GameManager::Instance();
  engine::GameObject* player = manager->Player.get();
  const CharacterController* character =
      player ? player->GetComponent<CharacterController>() : nullptr;
  // The player object stands in when it has no controller or no model. With no player the result
  // is null, which clears the camera's follow and look-at targets.
  engine::GameObject* model =
      character && character->m_Character ? &character->m_Character->gameObject() : player;
  engine::VirtualCamera* camera = gameObject().GetComponent<engine::VirtualCamera>();
  if (!camera) co_return;
  if (SetFollow) camera->follow = model;
  if (SetLookAt) camera->lookAt = model;
}

void CameraUpdateChanger::ChangeCameraUpdateMode() {
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->ChangeCameraUpdateMode(m_UpdateMethod);
}

}  // namespace furlong::freeroam
