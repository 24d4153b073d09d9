#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "tests/support/temp_folder.h"

// A world over a fresh data folder, stepped by hand at 60 frames a second.
class WorldTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  WorldTest() : world(std::make_unique<engine::World>(engine::WorldSettings{folder.Path(), 1})) {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->Frame(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  testing_support::TempFolder folder;
  // Declared before the world: components may still write to it while the world shuts down.
  std::vector<std::string> log;
  std::unique_ptr<engine::World> world;
};
