// A whole race headless with nothing drawn: eight racers from the start to the last crossing,
// the player ridden by a pilot that presses the race's own buttons. Reports the real-time
// multiple (simulated race seconds per wall-clock second), and the cost of one frame in the
// middle of the race.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/log.h"
#include "tests/game/race/seeded_race.h"
#include "tests/support/temp_folder.h"

namespace {

using furlong::race::SeededRace;

// Arg 0: frames of eight physics steps; arg 1: a display's sixty frames a second.
void BM_WholeRace(benchmark::State& state) {
  const double frame = state.range(0) == 0 ? SeededRace::kLongFrame : SeededRace::kDisplayFrame;
  const auto previous = engine::SetLogSink({});
  const testing_support::TempFolder folder;
  double simulated = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto race = std::make_unique<SeededRace>(folder.Path(), seed++);
    race->RideToTheStart();
    state.ResumeTiming();
    race->RideToTheEnd(frame);
    simulated += race->RaceSeconds();
    state.PauseTiming();
    race.reset();
    state.ResumeTiming();
  }
  state.counters["race_seconds"] = simulated / static_cast<double>(state.iterations());
  state.counters["real_time_multiple"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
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
  SeededRace race(folder.Path(), 1);
  race.RideToTheStart();
  while (race.RaceSeconds() < 20) race.Frame(SeededRace::kDisplayFrame);
  for (auto _ : state) race.world().Frame(SeededRace::kDisplayFrame);
  state.SetItemsProcessed(state.iterations());
  engine::SetLogSink(previous);
}
// Ten seconds of frames, all before the pilot reaches the line.
BENCHMARK(BM_RaceFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
