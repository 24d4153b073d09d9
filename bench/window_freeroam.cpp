// The free-roam meadow drawn in the window at 1280x720 through OpenGL, as a person plays it:
// each frame runs the world with the stable hand running round the meadow, draws the level,
// the hand and the HUD, and presents it. Needs a display (run under xvfb-run -a). Reports the
// median frame, without waiting for the display's refresh.
#include "bench/window_bench.h"
#include "engine/log.h"
#include "game/scene_names.h"
#include "scenes/register_scenes.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void BM_WindowFreeRoamFrame(benchmark::State& state) {
  const auto previous = engine::SetLogSink({});
  const testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  scenes::RegisterAllScenes(world);
  world.LoadScene(furlong::scene::kFreeRoam);
  engine::UiPointer pointer(world);
  const auto window = window_bench::Open(state, world, pointer);
  if (!window) {
    engine::SetLogSink(previous);
    return;
  }
  int frames = 0;
  const auto frame = [&] {
    world.Frame(kFrame);
    window_bench::Present(*window->view);
    // Round and round the open meadow instead of into the fence.
    if (++frames % 240 == 0) world.input().SetAxis("Horizontal", frames % 480 ? -0.3f : 0.3f);
  };
  // The meadow in and its meshes on the GPU, then running.
  for (int i = 0; i < 60; ++i) frame();
  world.input().Tap("Run");
  world.input().SetAxis("Vertical", 1);
  world.input().SetAxis("Horizontal", 0.3f);
  window_bench::TimeFrames(state, frame);
  engine::SetLogSink(previous);
}
// Ten seconds of frames at sixty a second.
BENCHMARK(BM_WindowFreeRoamFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
