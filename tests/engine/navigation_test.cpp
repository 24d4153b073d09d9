#include "engine/navigation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nav_mesh_agent.h"
#include "engine/nav_mesh_surface.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "tests/engine/world_fixture.h"

namespace {

using engine::NavMeshPathStatus;
using engine::Vec3;

constexpr int kGround = 0, kWater = 4;

// A 20 x 20 m floor with a wall across it that leaves a gap at its east end (x 6 to 10), a
// pond trigger to cut out, and an island 10 m off the floor's east edge.
class NavigationTest : public WorldTest {
 protected:
  void SetUp() override {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("wall", {-2, 1, 0}, {16, 2, 0.3f});
    Box("island", {24, -0.5f, 0}, {4, 1, 4});
    engine::GameObject& pond = Box("pond", {-6, -0.1f, 6}, {3, 0.2f, 3});
    pond.layer = kWater;
    pond.GetComponent<engine::Collider>()->isTrigger = true;
  }
  engine::GameObject& Box(const char* name, Vec3 center, Vec3 size) {
    engine::GameObject& box = world.CreateObject(name);
    box.localPosition = center;
    box.layer = kGround;
    auto& collider = box.AddComponent<engine::Collider>();
    collider.shape = engine::ColliderShape::kBox;
    collider.size = size;
    return box;
  }
  engine::NavMeshSurface& Surface() {
    auto& surface = world.CreateObject("navigation").AddComponent<engine::NavMeshSurface>();
    surface.walkableLayers = engine::LayerBit(kGround);
    surface.carvedLayers = engine::LayerBit(kWater);
    Frames(1);
    return surface;
  }
};

TEST_F(NavigationTest, ARouteGoesRoundTheWallThroughItsGap) {
  Surface();
  const auto path = world.navigation().CalculatePath({0, 0, -5}, {0, 0, 5});
  ASSERT_EQ(path.status, NavMeshPathStatus::kPathComplete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().z, -5, 0.2f);
  EXPECT_NEAR(path.corners.back().z, 5, 0.2f);
  bool throughGap = false;
  for (const Vec3& corner : path.corners) {
    EXPECT_FALSE(corner.x < 6 && std::abs(corner.z) < 0.15f) << "a corner inside the wall";
    throughGap |= corner.x > 6 && std::abs(corner.z) < 1.2f;
  }
  EXPECT_TRUE(throughGap);
}

TEST_F(NavigationTest, StatusesForAnIslandAndForAPointFarOffTheMesh) {
  Surface();
  const auto partial = world.navigation().CalculatePath({0, 0, -5}, {24, 0, 0});
  EXPECT_EQ(partial.status, NavMeshPathStatus::kPathPartial);
  ASSERT_FALSE(partial.corners.empty());
  EXPECT_LT(partial.corners.back().x, 10.1f) << "ends on the floor, as near the island as it gets";

  const auto none = world.navigation().CalculatePath({0, 50, -5}, {0, 0, 5});
  EXPECT_EQ(none.status, NavMeshPathStatus::kPathInvalid);
  EXPECT_TRUE(none.corners.empty());
}

TEST_F(NavigationTest, CarvedVolumesAndTheAgentsRadiusKeepTheMeshAway) {
  const auto& mesh = *Surface().navMesh();
  EXPECT_FALSE(mesh.SamplePosition({-6, 0, 6}, 1)) << "the pond is cut out";
  const auto nearWall = mesh.SamplePosition({0, 0, 0.3f}, 2);
  ASSERT_TRUE(nearWall);
  EXPECT_GE(std::abs(nearWall->z), 0.15f + 0.5f - 0.31f) << "half the wall and the radius";
}

TEST_F(NavigationTest, NothingWalkableBuildsNoMeshAndSaysWhy) {
  auto& surface = world.CreateObject("navigation").AddComponent<engine::NavMeshSurface>();
  surface.walkableLayers = engine::LayerBit(7);
  Frames(1);
  EXPECT_EQ(surface.navMesh(), nullptr);
  EXPECT_EQ(world.navigation().mesh(), nullptr);
  EXPECT_TRUE(log.ContainsFragment("The navigation mesh of navigation was not built"));
  EXPECT_EQ(world.navigation().CalculatePath({0, 0, -5}, {0, 0, 5}).status,
            NavMeshPathStatus::kPathInvalid);
}

TEST_F(NavigationTest, TheMeshGoesWithItsSurface) {
  auto& surface = Surface();
  ASSERT_NE(world.navigation().mesh(), nullptr);
  world.Destroy(surface.gameObject());
  EXPECT_EQ(world.navigation().mesh(), nullptr);
}

TEST_F(NavigationTest, AnAgentWalksTheRouteToItsStoppingDistanceWithoutTurning) {
  Surface();
  engine::GameObject& walker = world.CreateObject("walker");
  walker.localPosition = {0, 0, -5};
  const engine::Quat facing = engine::Quat::Euler(0, 30, 0);
  walker.localRotation = facing;
  auto& agent = walker.AddComponent<engine::NavMeshAgent>();
  agent.speed = 3;
  agent.stoppingDistance = 1;
  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  const float start = agent.remainingDistance();
  EXPECT_GT(start, 10) << "longer than the straight 10 m through the wall";
  Seconds(0.5);
  EXPECT_NEAR(agent.velocity().Length(), 3, 0.01f);
  Seconds(10);
  EXPECT_LE(agent.remainingDistance(), 1);
  EXPECT_EQ(agent.velocity().Length(), 0);
  EXPECT_EQ(walker.localRotation, facing);
  EXPECT_GT(walker.WorldPosition().z, 0.15f) << "past the wall";
}

TEST_F(NavigationTest, WarpPutsTheAgentOnTheMeshAndForgetsItsRoute) {
  Surface();
  auto& agent = world.CreateObject("walker").AddComponent<engine::NavMeshAgent>();
  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  ASSERT_TRUE(agent.Warp({3, 1.5f, -3}));
  // The mesh lies within a cell's height or two of the floor.
  EXPECT_NEAR(agent.gameObject().WorldPosition().y, 0, 0.3f);
  EXPECT_NEAR(agent.gameObject().WorldPosition().x, 3, 0.01f);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.Warp({0, 40, 0}));
}

}  // namespace
