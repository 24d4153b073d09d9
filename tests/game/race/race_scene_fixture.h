#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/ui.h"
#include "engine/ui_input.h"
#include "game/race/race_manager.h"
#include "game/race/racer.h"
#include "game/roster/horse_data.h"
#include "game/scene_names.h"
#include "scenes/gameplay_scene.h"
#include "tests/support/scene_fixture.h"

namespace furlong::race {

// The real "Gameplay" scene over a fresh data folder, stepped at 60 frames a second and played
// through pointers as a person's fingers would: two of them, for holding two controls at once.
// The derby it returns to is an empty stand-in.
class RaceSceneTest : public testing_support::ActiveSceneFixture {
 protected:
  // The race sets itself up half a second after the scene starts.
  static constexpr double kSetUpSeconds = 0.6;

  RaceSceneTest() {
    world.RegisterScene(furlong::scene::kGameplay, scenes::BuildGameplay);
    world.RegisterScene(furlong::scene::kDerby, [](engine::Scene&) {});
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
    world.LoadScene(furlong::scene::kGameplay);
    ASSERT_EQ(world.sceneLoadError(), "");
    Seconds(kSetUpSeconds);
  }

  // A frame long enough for at least one physics step.
  void Step() { world.Frame(engine::Clock::kFixedDeltaTime); }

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

  engine::UiPointer secondFinger{world};
};

}  // namespace furlong::race
