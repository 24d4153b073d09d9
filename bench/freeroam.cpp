#include <benchmark/benchmark.h>

#include <string>

#include "engine/nav_mesh_surface.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "game/freeroam/activity_manager.h"
#include "game/freeroam/dialogue_manager.h"
#include "game/freeroam/dialogue_trigger.h"
#include "game/freeroam/game_manager.h"
#include "game/freeroam/path_manager.h"
#include "game/freeroam/trigger_events.h"
#include "game/scene_names.h"
#include "scenes/register_scenes.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Vec3;

constexpr double kFrame = 1.0 / 60;
constexpr int kStaticColliders = 200;

struct LoadedMeadow {
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  LoadedMeadow() {
    scenes::RegisterAllScenes(world);
    world.LoadScene(furlong::scene::kFreeRoam);
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
  }
};

// Adds level boxes until the world holds kStaticColliders solid ones.
void FillWithBoxes(engine::World& world) {
  int existing = 0;
  world.ForEachObject([&](engine::GameObject& object) {
    if (const auto* c = object.GetComponent<engine::Collider>(); c && !c->isTrigger) ++existing;
  });
  for (int i = existing; i < kStaticColliders; ++i) {
    engine::GameObject& box = world.ActiveScene()->CreateObject("filler");
    box.localPosition = {-38.0f + static_cast<float>(i % 20) * 4, 0.5f,
                         -38.0f + static_cast<float>(i / 20) * 3};
    auto& collider = box.AddComponent<engine::Collider>();
    collider.shape = engine::ColliderShape::kBox;
    collider.size = {0.5f, 1, 0.5f};
  }
}

void BM_FrameRunningAcrossTheMeadow(benchmark::State& state) {
  LoadedMeadow meadow;
  engine::World& world = meadow.world;
  world.input().Tap("Run");
  world.input().SetAxis("Vertical", 1);
  world.input().SetAxis("Horizontal", 0.3f);
  int frame = 0;
  for (auto _ : state) {
    world.Frame(kFrame);
    // Round and round the open meadow instead of into the fence.
    if (++frame % 240 == 0) world.input().SetAxis("Horizontal", frame % 480 ? -0.3f : 0.3f);
  }
}
BENCHMARK(BM_FrameRunningAcrossTheMeadow);

void BM_PhysicsStepAt200StaticColliders(benchmark::State& state) {
  LoadedMeadow meadow;
  FillWithBoxes(meadow.world);
  meadow.world.Frame(kFrame);
  engine::Physics& physics = meadow.world.physics();
  for (auto _ : state) {
    physics.SimulateBodies(0.02f);
    physics.Step();
  }
}
BENCHMARK(BM_PhysicsStepAt200StaticColliders);

// Ground rays as the Grounder casts them, inside a phase of the frame.
void BM_GroundRay(benchmark::State& state) {
  constexpr int kRays = 100;
  LoadedMeadow meadow;
  FillWithBoxes(meadow.world);
  engine::Physics& physics = meadow.world.physics();
  for (auto _ : state) {
    meadow.world.Dispatch([&] {
      for (int i = 0; i < kRays; ++i)
        benchmark::DoNotOptimize(physics.Raycast({-30.0f + 0.6f * static_cast<float>(i), 0.8f, -20},
                                                 {0, -1, 0}, 0.9f, engine::LayerBit(0), nullptr,
                                                 engine::QueryTriggers::kIgnore));
    });
  }
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_GroundRay);

void BM_LoadFreeRoamWithItsMeadow(benchmark::State& state) {
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  scenes::RegisterAllScenes(world);
  for (auto _ : state) {
    world.LoadScene(furlong::scene::kFreeRoam);
    while (world.loadedScenes().size() < 2) world.Frame(kFrame);
  }
}
BENCHMARK(BM_LoadFreeRoamWithItsMeadow)->Unit(benchmark::kMillisecond);

// The level, the meadow and every mission's objects and wiring, built and started.
void BM_LoadMeadowWithEveryMission(benchmark::State& state) {
  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
  scenes::RegisterAllScenes(world);
  for (auto _ : state) {
    world.LoadScene(furlong::scene::kFreeRoam);
    while (!furlong::freeroam::ActivityManager::Instance() ||
           !furlong::freeroam::ActivityManager::Instance()->currentActivity)
      world.Frame(kFrame);
  }
}
BENCHMARK(BM_LoadMeadowWithEveryMission)->Unit(benchmark::kMillisecond);

// One 60 fps frame while Ramón talks, with every trigger of every mission shown.
void BM_FrameDuringADialogue(benchmark::State& state) {
  LoadedMeadow meadow;
  engine::World& world = meadow.world;
  world.ForEachObject([](engine::GameObject& object) {
    if (object.GetComponent<furlong::freeroam::TriggerEvents>()) object.SetActive(true);
  });
  const auto talk = [&] {
    world.FindObject("groomDialogue")
        ->GetComponent<furlong::freeroam::DialogueTrigger>()
        ->TriggerDialogue();
  };
  talk();
  int frame = 0;
  for (auto _ : state) {
    world.Frame(kFrame);
    // A fresh line every two seconds keeps the box typing.
    if (++frame % 120 == 0) talk();
  }
  if (!furlong::freeroam::DialogueManager::Instance()->isDialoging)
    state.SkipWithError("the dialogue ended");
}
BENCHMARK(BM_FrameDuringADialogue)->Unit(benchmark::kMicrosecond);

// The meadow's navigation mesh from its loaded colliders, as the environment load builds it.
void BM_BuildMeadowNavMesh(benchmark::State& state) {
  LoadedMeadow meadow;
  const auto* surface = meadow.world.FindObjectOfType<engine::NavMeshSurface>();
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(engine::NavMesh::Build(
        engine::CollectNavMeshSource(meadow.world, surface->walkableLayers, surface->carvedLayers),
        surface->settings, error));
  }
}
BENCHMARK(BM_BuildMeadowNavMesh)->Unit(benchmark::kMillisecond);

// From the meadow's south-west corner across it and in through the paddock's gate.
void BM_RouteAcrossTheMeadow(benchmark::State& state) {
  LoadedMeadow meadow;
  const engine::Navigation& navigation = meadow.world.navigation();
  for (auto _ : state)
    benchmark::DoNotOptimize(navigation.CalculatePath({-36, 0, -36}, {28, 0, -6}));
}
BENCHMARK(BM_RouteAcrossTheMeadow);

// The player walking in circles with the horse at their heels, the boots' and hooves' six step
// triggers, and the guide's follow object crawling along so it re-routes every frame.
void BM_FrameWithTheHorseFollowing(benchmark::State& state) {
  LoadedMeadow meadow;
  engine::World& world = meadow.world;
  world.input().SetAxis("Vertical", 1);
  world.input().SetAxis("Horizontal", 0.3f);
  auto& guide = *furlong::freeroam::PathManager::Instance();
  guide.followSpeed = 0.05f;
  guide.FindPath();
  for (auto _ : state) world.Frame(kFrame);
  // 1 when the follow object was still walking (and re-routing) at the last frame.
  state.counters["following"] = guide.trail() && guide.trail()->isPlaying() ? 1 : 0;
}
BENCHMARK(BM_FrameWithTheHorseFollowing);

}  // namespace
