/*
 * Waits out the splash time, then loads the main menu, while a bar tracks both. Start notes the
 * time before it launches the routine. Update derives the bar from that time and from the load,
 * which stays null until the wait ends.
 */
#include "game/frontend/splash.h"

#include <algorithm>

#include "engine/world.h"
#include "game/frontend/settings_panel.h"
#include "game/scene_names.h"
#include "game/sound/sound_settings.h"

namespace furlong::frontend {

void Splash::Start() {
  engine::Clock& clock = world().clock();
  clock.targetFrameRate = kTargetFrameRate;
  clock.screenNeverSleeps = true;
  ApplySavedSettings(world());
  _startedAt = clock.time;
  StartRoutine(LoadMainMenu());
}

void Splash::Update() {
  if (loadingBar) loadingBar->SetValue(LoadShare());
}

engine::Routine Splash::LoadMainMenu() {
  co_await engine::WaitSeconds(kSplashSeconds);
  _load = world().LoadSceneAsync(scene::kMainMenu);
  while (!_load->isDone) co_await engine::NextFrame();
}

float Splash::LoadShare() const {
  constexpr double kWaitShare = 0.9;
  const double waited = std::clamp((world().clock().time - _startedAt) / kSplashSeconds, 0.0, 1.0);
  const double loaded = _load ? _load->progress : 0;
  // Five of the ten seconds waited gives 0.45; a finished wait with the load half done gives 0.95.
  return static_cast<float>(kWaitShare * waited + (1 - kWaitShare) * loaded);
}

void Splash::Sound(float value) {
  sound::SetVolume(world(), value);
}

}  // namespace furlong::frontend
