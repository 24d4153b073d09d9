/*
 * Adds a scene to the running world from a routine that checks once a frame whether loading is
 * done.
 */
#include "game/freeroam/environment_scene_load_manager.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/freeroam/activity_manager.h"

namespace furlong::freeroam {

void EnvironmentSceneLoadManager::LoadScene(const std::string& name) {
  StartRoutine(LoadRoutine(name));
}

engine::Routine EnvironmentSceneLoadManager::LoadRoutine(std::string name) {
  world().clock().timeScale = 1;
  const auto load = world().LoadSceneAdditiveAsync(name);
  while (!load->isDone) co_await engine::NextFrame();
  // A failed load leaves here, so the activity does not advance and OnLoad is not raised.
  if (load->failed) {
    engine::LogError("EnvironmentSceneLoadManager: scene '" + name + "' could not be added");
    co_return;
  }
  if (ActivityManager* activities = ActivityManager::Instance()) activities->NextActivity();
  OnLoad.Invoke();
}

}  // namespace furlong::freeroam
