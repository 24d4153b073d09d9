/*
 * Starts one cut-scene by handing its director to the scene's TimelineManager. If either is
 * absent, Play logs an error and returns without playing.
 */
#include "game/stable/timeline_controller.h"

#include "engine/log.h"
#include "game/stable/timeline_manager.h"

namespace furlong::stable {

void TimelineController::Play() {
  // This check only logs, so a track whose object is gone does not stop the cut-scene.
  if (SetPlayer) PlayerSet();
  engine::TimelineDirector* director = playableDirector.get();
  TimelineManager* manager = TimelineManager::Instance();
  if (!director || !manager) {
    engine::LogError("Cut-scene " + gameObject().name + " cannot play: " +
                     (director ? "the scene holds no TimelineManager" : "it has no director"));
    return;
  }
  manager->PlayFromTimelines(*director);
}

void TimelineController::PlayerSet() const {
  const engine::TimelineDirector* director = playableDirector.get();
  if (!director) return;
  for (const engine::MoveClip& clip : director->moves)
    if (!clip.target)
      engine::LogError("Cut-scene " + gameObject().name + " has a track whose object is gone");
}

}  // namespace furlong::stable
