/*
 * Checks which virtual camera the brain follows, how it moves between two of them, and how an
 * orbiting camera keeps clear of walls. A test builds its cameras by hand and then runs frames
 * before it reads the active camera or a position, because both are brought up to date as frames
 * run.
 */
#include "engine/virtual_camera.h"

#include <gtest/gtest.h>

#include "engine/render.h"
#include "engine/world.h"
#include "tests/engine/world_fixture.h"

namespace {

using engine::Vec3;

class VirtualCameraTest : public WorldTest {
 protected:
  engine::VirtualCamera& Shot(Vec3 at, int priority) {
    engine::GameObject& object = world.CreateObject("shot");
    object.localPosition = at;
    auto& camera = object.AddComponent<engine::VirtualCamera>();
    camera.priority = priority;
    return camera;
  }
  engine::CameraBrain& Brain() {
    engine::GameObject& object = world.CreateObject("main");
    object.AddComponent<engine::Camera>();
    return object.AddComponent<engine::CameraBrain>();
  }
};

TEST_F(VirtualCameraTest, HighestPriorityWinsAndTiesGoToTheLatest) {
  auto& brain = Brain();
  auto& low = Shot({0, 0, 0}, 10);
  Frames(1);
  EXPECT_EQ(brain.activeCamera(), &low);
  auto& tie = Shot({1, 0, 0}, 10);
  auto& high = Shot({2, 0, 0}, 11);
  // Switched off, priority 11 does not count, so the tie at 10 decides and the later shot wins.
  high.gameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(brain.activeCamera(), &tie);
  high.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(brain.activeCamera(), &high);
}

TEST_F(VirtualCameraTest, ABlendIsHalfWayAtHalfItsTimeAndCarriesTheFieldOfView) {
  auto& brain = Brain();
  brain.defaultBlend = {engine::BlendStyle::kLinear, 1};
  auto& first = Shot({0, 0, 0}, 10);
  first.fieldOfView = 40;
  // The first shot must be live before the second appears, or there would be nothing to blend
  // from.
  Frames(1);
  auto& second = Shot({10, 0, 0}, 12);
  second.fieldOfView = 80;
  Seconds(0.5);
  // Half way from 0 to 10 is 5 and from 40 to 80 is 60; the tolerances leave room for time that
  // moves in whole frames.
  EXPECT_NEAR(brain.gameObject().localPosition.x, 5, 0.25f);
  EXPECT_NEAR(brain.outputCamera()->fieldOfView, 60, 1.5f);
  Seconds(0.6);
  EXPECT_FALSE(brain.blending());
  EXPECT_EQ(brain.gameObject().localPosition.x, 10);
}

TEST_F(VirtualCameraTest, FreeLookPullsInWhenAWallStandsBetween) {
  Brain();
  engine::GameObject& target = world.CreateObject("target");
  auto& orbit = world.CreateObject("orbit").AddComponent<engine::FreeLookCamera>();
  orbit.follow = &target;
  orbit.yAxis.value = 0.5f;  // middle rig: 5 m behind
  orbit.obstacleMask = engine::kAllLayers;
  Frames(1);
  EXPECT_NEAR(orbit.gameObject().localPosition.z, -5, 1e-3f);
  engine::GameObject& wall = world.CreateObject("wall");
  wall.localPosition = {0, 1.5f, -2};
  auto& collider = wall.AddComponent<engine::Collider>();
  collider.shape = engine::ColliderShape::kBox;
  collider.size = {6, 6, 0.2f};
  Frames(1);
  // The wall is 0.2 thick at z -2, so its near face is at -1.9 and the camera must stop in front
  // of it.
  EXPECT_GT(orbit.gameObject().localPosition.z, -1.9f);
}

}  // namespace
