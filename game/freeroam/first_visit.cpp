/*
 * Fires an event once per preference store: the saved flag is checked, then set before the event
 * goes out.
 */
#include "game/freeroam/first_visit.h"

#include "engine/world.h"
#include "game/progress/pref_keys.h"

namespace furlong::freeroam {

void FirstVisit::Start() {
  engine::Prefs& prefs = world().prefs();
  if (progress::IsSet(prefs, progress::kFreeRoamVisited)) return;
  progress::SetFlag(prefs, progress::kFreeRoamVisited);
  OnFirstVisit.Invoke();
}

}  // namespace furlong::freeroam
