/*
 * Runs a mission from being shown to its outcome. Enabling the object caches the UI manager,
 * places the player and starts the delayed OnInit; the outcome methods use that cached manager.
 */
#include "game/freeroam/activity.h"

#include "engine/world.h"
#include "game/freeroam/event_triggers.h"
#include "game/freeroam/game_manager.h"
#include "game/freeroam/ui_manager.h"

namespace furlong::freeroam {

void Activity::Awake() {
  gameObject().SetActive(false);
}

void Activity::OnEnable() {
  _ui = UIManager::Instance();
  GameManager* game = GameManager::Instance();
  // The player is placed before OnInit is scheduled, so its listeners find the player at the start
  // position.
  if (game && PlayerInitPosition) game->SetPlayerPosition(*PlayerInitPosition);
  if (game) game->GoogleAnalytic(gameObject().name + " Activity Start");
  OnActivityInit();
}

void Activity::OnActivityInit() {
  StartRoutine(InvokeAfter(OnInitDelayTimer, OnInit));
}

void Activity::ActivityComplete(float delay) {
  StartRoutine(CompleteAfter(delay));
}

engine::Routine Activity::CompleteAfter(float delay) {
  co_await engine::WaitSeconds(delay);
  ActivityComplete();
}

void Activity::ActivityComplete() {
  // The panel is requested before OnComplete fires, so listeners run after it.
  if (UIManager* ui = _ui.get()) ui->MissionComplete(Cash);
  if (GameManager* game = GameManager::Instance())
    game->GoogleAnalytic(gameObject().name + " Activity Completed");
  OnComplete.Invoke();
}

void Activity::ActivityFailed() {
  if (UIManager* ui = _ui.get()) ui->MissionFailed();
  OnFailed.Invoke();
}

}  // namespace furlong::freeroam
