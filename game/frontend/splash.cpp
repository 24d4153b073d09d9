#include "game/frontend/splash.h"

#include "engine/world.h"
#include "game/scene_names.h"
#include "game/sound/sound_settings.h"

namespace furlong::frontend {

void Splash::Start() {
  engine::Clock& clock = world().clock();
  clock.targetFrameRate = kTargetFrameRate;
  clock.screenNeverSleeps = true;
  sound::ApplyVolumes(world());
  StartRoutine(LoadMainMenu());
}

engine::Routine Splash::LoadMainMenu() {
  co_await engine::WaitSeconds(kSplashSeconds);
  const auto load = world().LoadSceneAsync(scene::kMainMenu);
  while (!load->isDone) co_await engine::NextFrame();
}

void Splash::Sound(float value) {
  sound::SetVolume(world(), value);
}

}  // namespace furlong::frontend
