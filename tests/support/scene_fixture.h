#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/ui.h"
#include "engine/ui_input.h"
#include "engine/world.h"
#include "game/roster/horse_data.h"
#include "tests/support/horse_record.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

// A world over a fresh data folder, stepped at 60 frames a second and played through the
// pointer a person uses. Each scene's fixture registers its scenes and adds its own helpers.
class SceneFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  std::string SceneName() const {
    const engine::Scene* scene = world.ActiveScene();
    return scene ? scene->name() : "";
  }

  // Writes the horses' save files the way the stable adds horses.
  void Own(std::vector<furlong::roster::HorseData> horses) {
    SaveOwnedHorses(folder.Path(), std::move(horses));
  }

  TempFolder folder;
  // Both outlive the world: components may still log, or note what they saw, while it shuts
  // down.
  engine::LogCapture log;
  std::vector<std::string> seen;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  engine::UiPointer pointer{world};
};

// A scene fixture whose lookups find objects of the active scene and throw for a missing one.
class ActiveSceneFixture : public SceneFixture {
 protected:
  engine::GameObject& Object(std::string_view name) const {
    engine::GameObject* object = world.ActiveScene()->Find(name);
    if (!object) throw std::runtime_error("no object named " + std::string(name));
    return *object;
  }
  template <class T>
  T& Part(std::string_view name) const {
    T* part = Object(name).GetComponent<T>();
    if (!part) throw std::runtime_error(std::string(name) + " lacks the component");
    return *part;
  }
  bool Shown(std::string_view name) const { return Object(name).activeInHierarchy(); }
  const std::string& TextOf(std::string_view name) const { return Part<engine::Label>(name).text; }
};

}  // namespace testing_support
