/*
 * Both panel callbacks go through PauseApp, which keeps the pause state.
 */
#include "game/services/ads/pause_on_show.h"

#include "engine/world.h"

namespace furlong::services {

void PauseOnShow::OnEnable() {
  PauseApp(true);
}

void PauseOnShow::OnDisable() {
  PauseApp(false);
}

void PauseOnShow::PauseApp(bool state) {
  // Without this test a second pause would remember 0.0001 as the scale to restore.
  if (state == _paused) return;
  _paused = state;
  engine::Clock& clock = world().clock();
  world().audioListener().pause = state;
  if (state) {
    _rememberedTimeScale = clock.timeScale;
    clock.timeScale = kPausedTimeScale;
  } else {
    clock.timeScale = _rememberedTimeScale;
  }
}

}  // namespace furlong::services
