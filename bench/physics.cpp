/*
 * Measures a world frame one fixed physics step long, with carts following an oval and each cart
 * carrying a child object that has a trigger capsule and a ray-casting component. The scene
 * callback builds all this and keeps pointers to the ray casters, whose hit totals are summed once
 * the timing loop ends.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/path.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Vec3;

constexpr int kRacers = 8;
constexpr int kRacerLayer = 8;

// Casts a racer sensor's three rays, ahead, right and left, every physics step.
class Sensor : public engine::Component {
 public:
  engine::Collider* own = nullptr;
  // Never reset, so it also holds the hits of the untimed first frame.
  int hits = 0;

 protected:
  void FixedUpdate() override {
    const Vec3 origin = gameObject().WorldPosition();
    const engine::Quat facing = gameObject().WorldRotation();
    for (const Vec3 axis : {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{-1, 0, 0}}) {
      const auto hit = world().physics().Raycast(origin, facing.Rotate(axis), 2.5f,
                                                 engine::LayerBit(kRacerLayer), own);
      if (hit) ++hits;
    }
  }
};

// Sixteen points 22.5 degrees apart on an ellipse 80 long and 30 wide; index 4 lands at about (0,
// 0, 15). Index 16 would repeat the first point, so the loop stops before it.
std::vector<Vec3> OvalWaypoints() {
  std::vector<Vec3> points;
  for (int i = 0; i < 16; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 16;
    points.push_back({40 * std::cos(angle), 0, 15 * std::sin(angle)});
  }
  return points;
}

// Eight racers in a pack of four rows of two on an oval: each step moves eight carts, checks the 28
// pairs of their trigger colliders and casts 24 rays.
void BM_PhysicsStepOfARace(benchmark::State& state) {
  const testing_support::TempFolder folder;
  engine::World world({folder.Path(), 1});
  std::vector<Sensor*> sensors;
  world.RegisterScene("Race", [&](engine::Scene& scene) {
    auto& path = scene.CreateObject("track").AddComponent<engine::Path>();
    path.SetWaypoints(OvalWaypoints(), true);
    for (int i = 0; i < kRacers; ++i) {
      auto& racer = scene.CreateObject("racer");
      auto& cart = racer.AddComponent<engine::DollyCart>();
      cart.path = &path;
      // Integer division pairs the racers: 0 and 1 start at 0, 2 and 3 at 1.5, 6 and 7 at 4.5.
      cart.position = 1.5f * static_cast<float>(i / 2);
      cart.speed = 6;
      auto& body = scene.CreateObject("sensor", &racer);
      body.localPosition = {i % 2 == 0 ? -1.0f : 1.0f, 0.5f, 0};
      body.layer = kRacerLayer;
      auto& collider = body.AddComponent<engine::Collider>();
      collider.shape = engine::ColliderShape::kCapsule;
      collider.isTrigger = true;
      auto& sensor = body.AddComponent<Sensor>();
      sensor.own = &collider;
      sensors.push_back(&sensor);
    }
  });
  world.LoadScene("Race");
  const double step = engine::Clock::kFixedDeltaTime;
  world.Frame(step);
  for (auto _ : state) world.Frame(step);
  int hits = 0;
  for (const Sensor* sensor : sensors) hits += sensor->hits;
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations());
  // The extra one is the untimed frame: 600 iterations divide by 601.
  state.counters["ray_hits_per_step"] =
      static_cast<double>(hits) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_PhysicsStepOfARace)->Unit(benchmark::kMicrosecond);

}  // namespace
