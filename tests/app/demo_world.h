#pragma once

#include <memory>

#include "engine/world.h"
#include "game/scene_names.h"
#include "scenes/register_scenes.h"
#include "tests/support/temp_folder.h"

// A world over a fresh data folder with every scene registered and the controls demo loaded.
struct DemoWorld {
  DemoWorld() : world(std::make_unique<engine::World>(engine::WorldSettings{folder.Path(), 1})) {
    scenes::RegisterAllScenes(*world);
    world->LoadScene(furlong::scene::kControlsDemo);
  }

  testing_support::TempFolder folder;
  std::unique_ptr<engine::World> world;
};
