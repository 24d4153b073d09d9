/*
 * Handles the two result panels and the card that names the current activity. Both button handlers
 * act only while their own panel is shown and hide it before anything else, which makes a repeated
 * press harmless. The card polls the current activity after each frame's updates and rewrites its
 * texts only when that activity changes.
 */
#include "game/freeroam/mission_flow.h"

#include "engine/world.h"
#include "game/freeroam/activity_manager.h"
#include "game/freeroam/game_manager.h"
#include "game/freeroam/ui_manager.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"

namespace furlong::freeroam {
namespace {

// The level of the activity running now; -1 with none.
int CurrentLevel(const ActivityManager& manager) {
  // The first test keeps a row without an activity from matching when no activity is current.
  for (const ActivityData& data : manager.Activity)
    if (data.m_Activity && data.m_Activity == manager.currentActivity.get()) return data.LevelIndex;
  return -1;
}

}  // namespace

void MissionFlow::Start() {
  engine::Bind(nextButton, [this] { Next(); });
  engine::Bind(retryButton, [this] { Retry(); });
}

void MissionFlow::Next() {
  UIManager* ui = UIManager::Instance();
  ActivityManager* activities = ActivityManager::Instance();
  if (!ui || !activities || !ui->MissionCompletePanel || !ui->MissionCompletePanel->activeSelf())
    return;
  // Hidden first, so a second press while it closes finds nothing to pay.
  ui->MissionCompletePanel->SetActive(false);
  const Activity* done = activities->currentActivity.get();
  engine::Prefs& prefs = world().prefs();
  if (done) progress::Credit(prefs, done->Cash);
  // Finishing level 2 gives 3. With no current activity, -1 gives 0, and nothing has been paid
  // above.
  const int next = CurrentLevel(*activities) + 1;
  // Unlocked while "Level" still names the level just finished, so "UnlockLevel" keeps up.
  activities->NexActivityUnlock();
  progress::Write(prefs, progress::kActivity, next);
  progress::Write(prefs, progress::kLevel, next);
  activities->NextActivity();
  ui->Focus(false);
}

void MissionFlow::Retry() {
  UIManager* ui = UIManager::Instance();
  ActivityManager* activities = ActivityManager::Instance();
  if (!ui || !activities || !ui->MissionFailedPanel || !ui->MissionFailedPanel->activeSelf())
    return;
  ui->MissionFailedPanel->SetActive(false);
  ui->Focus(false);
  // The panel is closed and the focus released even when there is no activity to start again.
  Activity* current = activities->currentActivity.get();
  if (!current) return;
  GameManager* game = GameManager::Instance();
  // The player is moved before the activity starts, so its opening operations find them on the
  // spot.
  if (game && current->PlayerInitPosition) game->SetPlayerPosition(*current->PlayerInitPosition);
  current->OnActivityInit();
}

void MissionCard::LateUpdate() {
  const UIManager* ui = UIManager::Instance();
  engine::SetShown(card, !(ui && ui->isFocus));
  const ActivityManager* activities = ActivityManager::Instance();
  Activity* current = activities ? activities->currentActivity.get() : nullptr;
  // An activity whose object is inactive counts as none, so the card falls back to the free-roam
  // texts.
  if (current && !current->gameObject().activeInHierarchy()) current = nullptr;
  // _shown is null both before the first update and while no activity is shown. _shownNone tells
  // the two apart, so the free-roam texts are written once and not on every frame.
  if (current == _shown.get() && (current || _shownNone)) return;
  _shown = current;
  _shownNone = !current;
  engine::SetText(titleText, current ? current->title : noneTitle);
  engine::SetText(objectiveText, current ? current->objective : noneObjective);
}

}  // namespace furlong::freeroam
