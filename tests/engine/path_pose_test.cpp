#include <gtest/gtest.h>

#include "engine/path.h"
#include "engine/world.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(PathPoseTest, IsThePositionAndTheOrientationAtTheDistance) {
  testing_support::TempFolder folder;
  World world(WorldSettings{.dataFolder = folder.Path()});
  auto& object = world.CreateObject("track");
  object.localPosition = {3, 0, -2};
  object.localRotation = Quat::AxisAngle({0, 1, 0}, 0.7f);
  auto& path = object.AddComponent<Path>();
  path.SetWaypoints({{0, 0, 0}, {0, 0, 10}, {-6, 0, 16}, {-12, 1, 10}}, false);
  for (const float distance : {0.0f, 4.5f, 12.25f, 19.0f, path.PathLength() + 2}) {
    const Path::Pose pose = path.EvaluatePose(distance);
    const Vec3 position = path.EvaluatePosition(distance);
    const Quat rotation = path.EvaluateOrientation(distance);
    EXPECT_NEAR((pose.position - position).Length(), 0, 1e-5f) << distance;
    EXPECT_NEAR(pose.rotation.x, rotation.x, 1e-6f) << distance;
    EXPECT_NEAR(pose.rotation.y, rotation.y, 1e-6f) << distance;
    EXPECT_NEAR(pose.rotation.z, rotation.z, 1e-6f) << distance;
    EXPECT_NEAR(pose.rotation.w, rotation.w, 1e-6f) << distance;
  }
}

}  // namespace
}  // namespace engine
