#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ui_input.h"
#include "scenes/register_scenes.h"
#include "tests/support/scene_fixture.h"

namespace furlong::frontend {

// Every scene of the game over a fresh data folder.
class FrontendTest : public testing_support::SceneFixture {
 protected:
  // A screen initialises half a second after its scene starts; a few frames more for margin.
  static constexpr double kStartUpSeconds = 0.6;

  FrontendTest() { scenes::RegisterAllScenes(world); }

  // Loads the scene and waits until its controller has initialised behind the overlay.
  void Open(const std::string& scene) {
    world.LoadScene(scene);
    ASSERT_EQ(world.sceneLoadError(), "");
    Seconds(kStartUpSeconds);
  }

  // An object of the running scene or of the persistent one, shown or hidden.
  engine::GameObject& Object(std::string_view name) {
    for (const auto& scene : world.loadedScenes())
      if (auto* object = scene->Find(name)) return *object;
    if (auto* object = world.persistentScene().Find(name)) return *object;
    throw std::runtime_error("no object named " + std::string(name));
  }

  bool Shown(std::string_view name) { return Object(name).activeInHierarchy(); }

  template <class T>
  T& Get(std::string_view name) {
    if (auto* component = Object(name).GetComponent<T>()) return *component;
    throw std::runtime_error("no such component on " + std::string(name));
  }

  // A tap on the named button, as a person would give it.
  engine::ClickOutcome Click(std::string_view name) {
    return pointer.Click(Get<engine::Button>(name));
  }

  // Makes a scene loadable that another part of the game provides, when it is not there yet.
  void StandIn(const std::string& scene) {
    if (!world.HasScene(scene)) world.RegisterScene(scene, [](engine::Scene&) {});
  }

  int32_t Pref(std::string_view key) { return world.prefs().GetInt(key); }
  void SetPref(std::string_view key, int32_t value) { world.prefs().SetInt(key, value); }
};

}  // namespace furlong::frontend
