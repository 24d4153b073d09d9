#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/world.h"
#include "game/race/race_pilot.h"
#include "game/race/racer.h"
#include "game/roster/roster.h"
#include "game/scene_names.h"
#include "scenes/gameplay_scene.h"

namespace furlong::race {

// A whole seeded race of the real "Gameplay" scene with nothing drawn: a career past its first
// race with one class D horse in the stable, racing tier 0 race 0, the player ridden by a pilot
// that presses the race's own buttons. The data folder is emptied first.
class SeededRace {
 public:
  // Away at the meter's peak (the pilot starts there when asked for more), sprinting, steering.
  static constexpr PilotPlan kGoodRide{30, true, true};
  // Eight physics steps a frame, the most one frame runs; and a display's sixty frames a second.
  static constexpr double kLongFrame = 8 * engine::Clock::kFixedDeltaTime;
  static constexpr double kDisplayFrame = 1.0 / 60;
  static constexpr double kCutOff = 300;

  SeededRace(const std::filesystem::path& folder, uint64_t seed, PilotPlan plan = kGoodRide) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
      roster::Roster roster(folder);
      roster.SortHorses();
      roster::HorseData horse;
      horse.horseName = "Bench Runner";
      horse.isAdult = true;
      horse.spotsActive = std::vector<bool>(roster::kSpotGroupCount, false);
      for (float roster::HorseData::*skill : roster::kSkills) horse.*skill = 4;
      roster.AddHorse(horse);
    }
    _world = std::make_unique<engine::World>(engine::WorldSettings{folder, seed});
    _world->prefs().SetInt("FirstPlay", 1);
    _world->prefs().SetInt("stableSlotsConsumed", 1);
    _world->RegisterScene(scene::kGameplay, scenes::BuildGameplay);
    _world->RegisterScene(scene::kDerby, [](engine::Scene&) {});
    _world->LoadScene(scene::kGameplay);
    _pilot = std::make_unique<RacePilot>(*_world, plan);
  }

  engine::World& world() { return *_world; }

  // Display frames until the pilot has pressed start; the racers are found then.
  void RideToTheStart() {
    while (!_pilot->started()) Frame(kDisplayFrame);
    _start = _world->clock().time;
    _world->ForEachObject([&](engine::GameObject& object) {
      if (const auto* racer = object.GetComponent<Racer>()) _racers.push_back(racer);
    });
  }

  bool started() const { return _pilot->started(); }

  void Frame(double frame) {
    _pilot->BeforeFrame();
    _world->Frame(frame);
  }

  // Frames of that length until every racer has a place or the cut-off has passed.
  void RideToTheEnd(double frame) {
    while (!AllFinished() && RaceSeconds() < kCutOff) Frame(frame);
  }

  bool AllFinished() const {
    return std::ranges::all_of(_racers,
                               [](const Racer* racer) { return racer->GetRacerPosition() != 0; });
  }
  // Game seconds since the start was pressed.
  double RaceSeconds() const { return _world->clock().time - _start; }
  // In the scene's order, the player first.
  const std::vector<const Racer*>& racers() const { return _racers; }

 private:
  std::unique_ptr<engine::World> _world;
  std::unique_ptr<RacePilot> _pilot;
  std::vector<const Racer*> _racers;
  double _start = 0;
};

}  // namespace furlong::race
