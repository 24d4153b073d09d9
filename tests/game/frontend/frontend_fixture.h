#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/ui_input.h"
#include "engine/world.h"
#include "scenes/register_scenes.h"
#include "tests/support/temp_folder.h"

namespace furlong::frontend {

// Every scene of the game over a fresh data folder, stepped at 60 frames a second and played
// through the pointer a person uses.
class FrontendTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  // A screen initialises half a second after its scene starts; a few frames more for margin.
  static constexpr double kStartUpSeconds = 0.6;

  FrontendTest() { scenes::RegisterAllScenes(world); }

  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.Frame(kFrame);
  }

  // Loads the scene and waits until its controller has initialised behind the overlay.
  void Open(const std::string& scene) {
    world.LoadScene(scene);
    ASSERT_EQ(world.sceneLoadError(), "");
    Seconds(kStartUpSeconds);
  }

  std::string SceneName() const {
    const engine::Scene* scene = world.ActiveScene();
    return scene ? scene->name() : "";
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

  testing_support::TempFolder folder;
  // Outlives the world: components may still log while it shuts down.
  engine::LogCapture log;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  engine::UiPointer pointer{world};
};

}  // namespace furlong::frontend
