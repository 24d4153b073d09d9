#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/ui.h"
#include "engine/ui_input.h"
#include "engine/world.h"
#include "game/roster/horse_data.h"
#include "game/roster/roster.h"
#include "game/services/vel_analytics.h"
#include "scenes/derby_scene.h"
#include "scenes/scene_names.h"
#include "tests/support/temp_folder.h"

namespace furlong::derby {

// An adult stable horse as the market sells them.
inline roster::HorseData StableHorse(std::string name, int32_t horseClass = 0, int32_t level = 0,
                                     bool isMale = false) {
  roster::HorseData horse;
  horse.horseName = std::move(name);
  horse.horseClass = horseClass;
  horse.level = level;
  horse.isMale = isMale;
  horse.isAdult = true;
  horse.spotsActive = std::vector<bool>(roster::kSpotGroupCount, false);
  return horse;
}

// The real "Derby" scene over a fresh data folder, played through the pointer a person uses.
// The scenes it leaves for are empty stand-ins, and the analytics service lives in the
// persistent scene, as the splash leaves it.
class DerbySceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  // Covers the loading overlay after the start-up and after a panel change.
  static constexpr double kSettle = 0.6;

  DerbySceneTest() {
    world.RegisterScene(scenes::kDerby, scenes::BuildDerby);
    for (const char* name : {scenes::kModeSelection, scenes::kHorseStable, scenes::kGameplay})
      world.RegisterScene(name, [](engine::Scene&) {});
    world.CreateObject("Services").AddComponent<services::VelAnalytics>();
  }

  // Writes the horses' save files the way the stable adds horses.
  void Own(std::vector<roster::HorseData> horses) {
    roster::Roster roster(folder.Path());
    roster.SortHorses();
    for (auto& horse : horses) roster.AddHorse(horse);
  }

  // Loads the scene and waits out its start-up.
  void Visit() {
    world.LoadScene(scenes::kDerby);
    Seconds(kSettle);
  }

  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.Frame(kFrame);
  }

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

  engine::ClickOutcome TryClick(std::string_view name) {
    return pointer.Click(Part<engine::Button>(name));
  }
  // A click that must land, then the time the screen's overlay takes to go.
  void Click(std::string_view name) {
    ASSERT_EQ(TryClick(name), engine::ClickOutcome::Clicked) << name;
    Seconds(kSettle);
  }

  bool Sent(std::string_view event) const {
    return log.Contains("Analytics event: " + std::string(event));
  }
  int32_t Pref(std::string_view key) { return world.prefs().GetInt(key, -1); }

  engine::LogCapture log;
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  engine::UiPointer pointer{world};
};

}  // namespace furlong::derby
