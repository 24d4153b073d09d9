// The race drawn in the window at 1280x720 through OpenGL, as a person watches it: each frame
// runs the world and draws the eight horses, the course and the interface, and presents it.
// Needs a display (run under xvfb-run -a). Reports the median frame, without waiting for the
// display's refresh.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/window/sdl_context.h"
#include "app/window/window_view.h"
#include "engine/log.h"
#include "engine/ui_input.h"
#include "tests/game/race/seeded_race.h"
#include "tests/support/temp_folder.h"

namespace {

using furlong::race::SeededRace;

void BM_WindowRaceFrame(benchmark::State& state) {
  auto opened = app::SdlContext::Open("Furlong benchmark", 1280, 720);
  if (std::holds_alternative<std::string>(opened)) {
    state.SkipWithError(("no window: " + std::get<std::string>(opened)).c_str());
    return;
  }
  app::SdlContext& context = *std::get<std::unique_ptr<app::SdlContext>>(opened);
  // The frame's own cost: a display that waits for its refresh would add to it.
  SDL_GL_SetSwapInterval(0);
  const auto previous = engine::SetLogSink({});
  const testing_support::TempFolder folder;
  SeededRace race(folder.Path(), 1);
  engine::World& world = race.world();
  engine::UiPointer pointer(world);
  auto drawn = app::WindowView::Open(context, world, pointer);
  if (std::holds_alternative<std::string>(drawn)) {
    state.SkipWithError(("no view: " + std::get<std::string>(drawn)).c_str());
    return;
  }
  app::WindowView& view = *std::get<std::unique_ptr<app::WindowView>>(drawn);
  view.Layout();
  race.RideToTheStart();
  // Into the race with the field around the player, drawing as the window does.
  const auto frame = [&] {
    race.Frame(SeededRace::kDisplayFrame);
    view.DrawAndPresent();
    glFinish();
  };
  while (race.RaceSeconds() < 5) frame();

  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    frame();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - begin;
    milliseconds.push_back(spent.count());
    state.SetIterationTime(spent.count() / 1000);
  }
  std::ranges::nth_element(milliseconds, milliseconds.begin() + milliseconds.size() / 2);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  engine::SetLogSink(previous);
}
// Five seconds of frames at sixty a second, all before the pilot reaches the line.
BENCHMARK(BM_WindowRaceFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
