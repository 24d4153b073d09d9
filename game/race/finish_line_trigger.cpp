/*
 * Turns a tagged collider's entry into a finishing place. The order of calls matters: AddPosition
 * runs before GetPosition is read for the racer, and the leaderboard is calculated only once the
 * racer has its place and the enter listeners have run. Leaving the volume just raises the exit
 * event.
 */
#include "game/race/finish_line_trigger.h"

#include <algorithm>

#include "engine/log.h"
#include "game/race/race_manager.h"
#include "game/race/racer.h"

namespace furlong::race {

void FinishLineTrigger::OnTriggerEnter(engine::Collider& other) {
  RaceManager* manager = raceManager.get();
  for (const std::string& tag : TriggerTags) {
    if (other.gameObject().tag != tag) continue;
    Racer* racer = other.gameObject().GetComponent<Racer>();
    // Without a manager or a Racer component the entry is logged and takes no place.
    if (!manager || !racer) {
      engine::LogError("Finish line: " + other.gameObject().name + " is no racer of a race");
      continue;
    }
    manager->AddPosition();
    racer->SetRacerPosition(manager->GetPosition());
    engine::Log(other.gameObject().name + " finished " + std::to_string(manager->GetPosition()));
    OnTriggerEnterEvent.Invoke();
    manager->CalculateLeaderboardPosition();
  }
}

void FinishLineTrigger::OnTriggerExit(engine::Collider& other) {
  if (Counts(other)) OnTriggerExitEvent.Invoke();
}

bool FinishLineTrigger::Counts(const engine::Collider& other) const {
  return std::ranges::find(TriggerTags, other.gameObject().tag) != TriggerTags.end();
}

}  // namespace furlong::race
