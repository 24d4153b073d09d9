/*
 * Measures a wait against the game or real clock and shows the elapsed share on a bar every frame.
 * Enabling restarts the default wait, so Begin must follow enabling to take effect.
 */
#include "game/screen/loading_progress.h"

#include <algorithm>

#include "engine/world.h"

namespace furlong {

void LoadingProgress::Begin(double seconds, bool realTime) {
  _realTime = realTime;
  _seconds = seconds;
  // Now() picks its clock by _realTime, so that is set first.
  _startedAt = Now();
}

float LoadingProgress::Share() const {
  if (_seconds <= 0) return 1;
  return static_cast<float>(std::clamp((Now() - _startedAt) / _seconds, 0.0, 1.0));
}

void LoadingProgress::OnEnable() {
  Begin(kMomentSeconds, true);
}

void LoadingProgress::LateUpdate() {
  if (bar) bar->SetValue(Share());
}

double LoadingProgress::Now() const {
  const engine::Clock& clock = world().clock();
  return _realTime ? clock.realTime : clock.time;
}

}  // namespace furlong
