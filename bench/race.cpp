// A whole race headless with nothing drawn: eight racers from the start to the last crossing,
// the player ridden by a pilot that presses the race's own buttons. Reports simulated race
// seconds per wall-clock second, and the cost of one frame in the middle of the race.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "game/race/racer.h"
#include "game/roster/roster.h"
#include "game/scene_names.h"
#include "scenes/gameplay_scene.h"
#include "tests/game/race/race_pilot.h"
#include "tests/support/temp_folder.h"

namespace {

using furlong::race::PilotPlan;
using furlong::race::RacePilot;
using furlong::race::Racer;

constexpr PilotPlan kGoodRide{30, true, true};
// Eight physics steps a frame, the most one frame runs; and a display's sixty frames a second.
constexpr double kLongFrame = 8 * engine::Clock::kFixedDeltaTime;
constexpr double kDisplayFrame = 1.0 / 60;
constexpr double kRaceCutOff = 300;

// A career past its first race, with one class D horse in the stable, racing tier 0 race 0.
std::unique_ptr<engine::World> RaceWorld(const testing_support::TempFolder& folder, uint64_t seed) {
  std::filesystem::remove_all(folder.Path());
  std::filesystem::create_directories(folder.Path());
  {
    furlong::roster::Roster roster(folder.Path());
    roster.SortHorses();
    furlong::roster::HorseData horse;
    horse.horseName = "Bench Runner";
    horse.isAdult = true;
    horse.spotsActive = std::vector<bool>(furlong::roster::kSpotGroupCount, false);
    for (float furlong::roster::HorseData::*skill : furlong::roster::kSkills) horse.*skill = 4;
    roster.AddHorse(horse);
  }
  auto world = std::make_unique<engine::World>(engine::WorldSettings{folder.Path(), seed});
  world->prefs().SetInt("FirstPlay", 1);
  world->RegisterScene(furlong::scene::kGameplay, scenes::BuildGameplay);
  world->RegisterScene(furlong::scene::kDerby, [](engine::Scene&) {});
  world->LoadScene(furlong::scene::kGameplay);
  return world;
}

std::vector<const Racer*> Racers(const engine::World& world) {
  std::vector<const Racer*> racers;
  world.ForEachObject([&](engine::GameObject& object) {
    if (const auto* racer = object.GetComponent<Racer>()) racers.push_back(racer);
  });
  return racers;
}

bool AllFinished(const std::vector<const Racer*>& racers) {
  return std::ranges::all_of(racers,
                             [](const Racer* racer) { return racer->GetRacerPosition() != 0; });
}

// Runs frames of `frame` seconds until the pilot has started; returns the game time then.
double RideToTheStart(engine::World& world, RacePilot& pilot, double frame) {
  while (!pilot.started()) {
    pilot.BeforeFrame();
    world.Frame(frame);
  }
  return world.clock().time;
}

void BM_WholeRace(benchmark::State& state) {
  const double frame = state.range(0) == 0 ? kLongFrame : kDisplayFrame;
  const auto previous = engine::SetLogSink({});
  const testing_support::TempFolder folder;
  double simulated = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = RaceWorld(folder, seed++);
    RacePilot pilot(*world, kGoodRide);
    const double start = RideToTheStart(*world, pilot, kDisplayFrame);
    const std::vector<const Racer*> racers = Racers(*world);
    state.ResumeTiming();
    while (!AllFinished(racers) && world->clock().time - start < kRaceCutOff) {
      pilot.BeforeFrame();
      world->Frame(frame);
    }
    simulated += world->clock().time - start;
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["race_seconds"] = simulated / static_cast<double>(state.iterations());
  state.counters["race_seconds_per_second"] =
      benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  engine::SetLogSink(previous);
}
// Rates are per wall-clock second.
BENCHMARK(BM_WholeRace)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("display_frames")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One frame of a race in full flight: the pack twenty seconds in, at sixty frames a second.
void BM_RaceFrame(benchmark::State& state) {
  const auto previous = engine::SetLogSink({});
  const testing_support::TempFolder folder;
  auto world = RaceWorld(folder, 1);
  RacePilot pilot(*world, kGoodRide);
  const double start = RideToTheStart(*world, pilot, kDisplayFrame);
  while (world->clock().time - start < 20) {
    pilot.BeforeFrame();
    world->Frame(kDisplayFrame);
  }
  for (auto _ : state) world->Frame(kDisplayFrame);
  state.SetItemsProcessed(state.iterations());
  engine::SetLogSink(previous);
}
// Ten seconds of frames, all before the pilot reaches the line.
BENCHMARK(BM_RaceFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
