// The race drawn in the window at 1280x720 through OpenGL, as a person watches it: each frame
// runs the world and draws the eight horses, the course and the interface, and presents it.
// Needs a display (run under xvfb-run -a). Reports the median frame, without waiting for the
// display's refresh.
#include "bench/window_bench.h"
#include "engine/log.h"
#include "tests/game/race/seeded_race.h"
#include "tests/support/temp_folder.h"

namespace {

using furlong::race::SeededRace;

void BM_WindowRaceFrame(benchmark::State& state) {
  const auto previous = engine::SetLogSink({});
  const testing_support::TempFolder folder;
  SeededRace race(folder.Path(), 1);
  engine::World& world = race.world();
  engine::UiPointer pointer(world);
  const auto window = window_bench::Open(state, world, pointer);
  if (!window) {
    engine::SetLogSink(previous);
    return;
  }
  race.RideToTheStart();
  // Into the race with the field around the player, drawing as the window does.
  const auto frame = [&] {
    race.Frame(SeededRace::kDisplayFrame);
    window_bench::Present(*window->view);
  };
  while (race.RaceSeconds() < 5) frame();
  window_bench::TimeFrames(state, frame);
  engine::SetLogSink(previous);
}
// Five seconds of frames at sixty a second, all before the pilot reaches the line.
BENCHMARK(BM_WindowRaceFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
