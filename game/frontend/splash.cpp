#include "game/frontend/splash.h"

#include <algorithm>

#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/scene_names.h"

namespace furlong::frontend {

void Splash::Start() {
  engine::Clock& clock = world().clock();
  clock.targetFrameRate = kTargetFrameRate;
  clock.screenNeverSleeps = true;
  StartRoutine(LoadMainMenu());
}

engine::Routine Splash::LoadMainMenu() {
  co_await engine::WaitSeconds(kSplashSeconds);
  const auto load = world().LoadSceneAsync(scene::kMainMenu);
  while (!load->isDone) co_await engine::NextFrame();
}

void Splash::Sound(float value) {
  world().audioListener().volume = std::clamp(value, 0.0f, 1.0f);
  progress::Write(world().prefs(), progress::kMute, value <= 0 ? 1 : 0);
}

}  // namespace furlong::frontend
