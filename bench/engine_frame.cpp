/*
 * Times one World::Frame over a thousand objects, each holding a component that adds the frame's
 * time step to a number.
 */
#include <benchmark/benchmark.h>

#include "engine/world.h"
#include "tests/support/temp_folder.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { angle += static_cast<float>(world().clock().deltaTime); }
};

void BM_FrameOfThousandObjects(benchmark::State& state) {
  const testing_support::TempFolder folder;
  engine::World world({folder.Path(), 1});
  world.RegisterScene("Bench", [&](engine::Scene& scene) {
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
  });
  world.LoadScene("Bench");
  // Keeps whatever the first frame after loading costs out of the timed loop.
  world.Frame(1.0 / 60);
  for (auto _ : state) world.Frame(1.0 / 60);
  // Makes the report count objects per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfThousandObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
