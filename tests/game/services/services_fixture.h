#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/world.h"
#include "tests/support/temp_folder.h"

namespace furlong::services {

// A world over a fresh data folder whose scenes are built by the test.
class ServicesTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void Load(const std::string& scene, std::function<void(engine::Scene&)> builder) {
    world.RegisterScene(scene, std::move(builder));
    world.LoadScene(scene);
    world.Frame(kFrame);
  }

  testing_support::TempFolder folder;
  engine::World world{engine::WorldSettings{.dataFolder = folder.Path()}};
};

}  // namespace furlong::services
