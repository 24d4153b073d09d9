/*
 * Shows the mission chosen by the saved activity number and advances the saved unlock level.
 * NextActivity sets currentActivity, which CurrentActivityComplete depends on.
 */
#include "game/freeroam/activity_manager.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"

namespace furlong::freeroam {

void ActivityManager::NextActivity() {
  for (const ActivityData& data : Activity) engine::SetShown(data.m_Activity, false);
  const int level = progress::Read(world().prefs(), progress::kActivity);
  for (const ActivityData& data : Activity) {
    // An entry of the right level without an activity is passed over, so a later one can still
    // match.
    if (data.LevelIndex != level || !data.m_Activity) continue;
    currentActivity = data.m_Activity;
    engine::SetShown(data.m_Activity, true);
    return;
  }
}

void ActivityManager::CurrentActivityComplete() {
  furlong::freeroam::Activity* current = currentActivity.get();
  if (!current) {
    engine::LogError("ActivityManager: no activity has been shown to complete");
    return;
  }
  current->ActivityComplete();
  engine::Log(current->gameObject().name + " Skip");
}

void ActivityManager::NexActivityUnlock() {
  engine::Prefs& prefs = world().prefs();
  const int unlocked = progress::Read(prefs, progress::kUnlockLevel);
  // With 4 unlocked, a "Level" of 4 raises it to 5, while a replayed 2 changes nothing.
  if (progress::Read(prefs, progress::kLevel) == unlocked)
    progress::Write(prefs, progress::kUnlockLevel, unlocked + 1);
}

}  // namespace furlong::freeroam
