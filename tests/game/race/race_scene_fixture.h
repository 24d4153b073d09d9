#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/ui_input.h"
#include "engine/world.h"
#include "game/race/race_manager.h"
#include "game/race/racer.h"
#include "game/roster/horse_data.h"
#include "game/roster/roster.h"
#include "scenes/gameplay_scene.h"
#include "scenes/scene_names.h"
#include "tests/support/temp_folder.h"

namespace furlong::race {

// An adult stable horse with every skill at the same value.
inline roster::HorseData StableHorse(std::string name, float skill) {
  roster::HorseData horse;
  horse.horseName = std::move(name);
  horse.isAdult = true;
  horse.spotsActive = std::vector<bool>(roster::kSpotGroupCount, false);
  for (float roster::HorseData::*field : roster::kSkills) horse.*field = skill;
  return horse;
}

// The real "Gameplay" scene over a fresh data folder, stepped at 60 frames a second and played
// through pointers as a person's fingers would: two of them, for holding two controls at once.
// The derby it returns to is an empty stand-in.
class RaceSceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  // The race sets itself up half a second after the scene starts.
  static constexpr double kSetUpSeconds = 0.6;

  RaceSceneTest() {
    world.RegisterScene(scenes::kGameplay, scenes::BuildGameplay);
    world.RegisterScene(scenes::kDerby, [](engine::Scene&) {});
  }

  // Writes the horses' save files the way the stable adds horses.
  void Own(std::vector<roster::HorseData> horses) {
    roster::Roster roster(folder.Path());
    roster.SortHorses();
    for (auto& horse : horses) roster.AddHorse(horse);
  }

  // What the derby selection stores when it starts a race.
  void Choose(int32_t tier, int32_t race, int32_t horse = 0) {
    world.prefs().SetInt("currenTier", tier);
    world.prefs().SetInt("currentRace", race);
    world.prefs().SetInt("selectedHorseForRace", horse);
  }
  // Past the first race, where opponents sprint and the meter runs freely.
  void FirstRaceDone() { world.prefs().SetInt("FirstPlay", 1); }

  void Visit() {
    world.LoadScene(scenes::kGameplay);
    ASSERT_EQ(world.sceneLoadError(), "");
    Seconds(kSetUpSeconds);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  // A frame long enough for at least one physics step.
  void Step() { world.Frame(engine::Clock::kFixedDeltaTime); }

  std::string SceneName() const {
    const engine::Scene* scene = world.ActiveScene();
    return scene ? scene->name() : "";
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

  RaceManager& Manager() const { return Part<RaceManager>("RaceManager"); }
  Racer& Player() const { return Part<Racer>("racerPlayer"); }
  Racer& Opponent(size_t i) const { return Part<Racer>("racerAI[" + std::to_string(i) + "]"); }

  engine::ClickOutcome Click(std::string_view name) {
    return pointer.Click(Part<engine::Button>(name));
  }
  void Hold(std::string_view name, engine::UiPointer& finger) {
    ASSERT_EQ(finger.Press(Part<engine::Button>(name)), engine::ClickOutcome::Clicked) << name;
  }
  void Hold(std::string_view name) { Hold(name, pointer); }

  // Presses start and runs one physics step, so every racer runs.
  void StartRace() {
    ASSERT_EQ(Click("startRaceButton"), engine::ClickOutcome::Clicked);
    Step();
  }

  int32_t Pref(std::string_view key, int32_t fallback = -1) {
    return world.prefs().GetInt(key, fallback);
  }

  testing_support::TempFolder folder;
  // Outlives the world: components may still log while it shuts down.
  engine::LogCapture log;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  engine::UiPointer pointer{world};
  engine::UiPointer secondFinger{world};
};

}  // namespace furlong::race
