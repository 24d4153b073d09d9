// The free-roam meadow drawn in the window at 1280x720 through OpenGL, as a person plays it:
// each frame runs the world with the stable hand running round the meadow, draws the level,
// the hand and the HUD, and presents it. Needs a display (run under xvfb-run -a). Reports the
// median frame, without waiting for the display's refresh.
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
#include "engine/world.h"
#include "game/scene_names.h"
#include "scenes/register_scenes.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_WindowFreeRoamFrame(benchmark::State& state) {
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
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  scenes::RegisterAllScenes(world);
  world.LoadScene(furlong::scene::kFreeRoam);
  engine::UiPointer pointer(world);
  auto drawn = app::WindowView::Open(context, world, pointer);
  if (std::holds_alternative<std::string>(drawn)) {
    state.SkipWithError(("no view: " + std::get<std::string>(drawn)).c_str());
    return;
  }
  app::WindowView& view = *std::get<std::unique_ptr<app::WindowView>>(drawn);
  view.Layout();
  int frames = 0;
  const auto frame = [&] {
    world.Frame(kFrame);
    view.DrawAndPresent();
    glFinish();
    // Round and round the open meadow instead of into the fence.
    if (++frames % 240 == 0) world.input().SetAxis("Horizontal", frames % 480 ? -0.3f : 0.3f);
  };
  // The meadow in and its meshes on the GPU, then running.
  for (int i = 0; i < 60; ++i) frame();
  world.input().Tap("Run");
  world.input().SetAxis("Vertical", 1);
  world.input().SetAxis("Horizontal", 0.3f);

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
// Ten seconds of frames at sixty a second.
BENCHMARK(BM_WindowFreeRoamFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
