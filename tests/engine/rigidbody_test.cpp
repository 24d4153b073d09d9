/*
 * Steps bodies through the world's physics and checks falling, drag, wall contact, force lifetime
 * and ray queries. The fixture builds boxes for the level and capsules for moving bodies. Expected
 * positions carry some slack where motion is summed over fixed steps.
 */
#include "engine/rigidbody.h"

#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/world.h"
#include "tests/engine/world_fixture.h"

namespace {

using engine::Vec3;

class RigidbodyTest : public WorldTest {
 protected:
  engine::Collider& Box(Vec3 at, Vec3 size) {
    engine::GameObject& box = world.CreateObject("box");
    box.localPosition = at;
    auto& collider = box.AddComponent<engine::Collider>();
    collider.shape = engine::ColliderShape::kBox;
    collider.size = size;
    return collider;
  }
  engine::Rigidbody& Capsule(Vec3 at) {
    engine::GameObject& body = world.CreateObject("body");
    body.localPosition = at;
    auto& capsule = body.AddComponent<engine::Collider>();
    capsule.shape = engine::ColliderShape::kCapsule;
    capsule.radius = 0.3f;
    capsule.height = 1.2f;
    // Lifts the shape's middle one unit above the object's position, so a body placed at y 0 meets
    // the wall at mid height.
    capsule.center = {0, 1, 0};
    return body.AddComponent<engine::Rigidbody>();
  }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndDragSlowsIt) {
  auto& free = Capsule({0, 10, 0});
  Seconds(1);
  EXPECT_NEAR(free.gameObject().localPosition.y, 10 - 0.5f * 9.81f, 0.25f);
  auto& dragged = Capsule({5, 10, 0});
  dragged.drag = 5.5f;
  dragged.velocity = {0, -20, 0};
  dragged.useGravity = false;
  Seconds(1);
  // Gravity is off, so only drag acts: 20 times e to the power -5.5 leaves about 0.08 after one
  // second.
  EXPECT_GT(dragged.velocity.y, -0.2f);
}

TEST_F(RigidbodyTest, CapsuleSlidesAlongAWallWithoutPassingIt) {
  Box({0, 1, 2}, {10, 2, 0.5f});
  auto& body = Capsule({0, 0, 0});
  body.useGravity = false;
  body.freezePositionY = true;
  body.velocity = {1, 0, 5};
  Seconds(2);
  const Vec3 at = body.gameObject().localPosition;
  // The wall's near face is at 2 - 0.25 = 1.75, and the capsule's radius stops its centre at 1.45,
  // plus a small tolerance.
  EXPECT_LE(at.z, 2 - 0.25f - 0.3f + 0.01f);
  EXPECT_GT(at.x, 1.5f) << "slides sideways along the wall";
  EXPECT_EQ(at.y, 0);
}

TEST_F(RigidbodyTest, ForcesActUntilTheNextStepOnly) {
  auto& body = Capsule({0, 0, 0});
  body.useGravity = false;
  body.AddForce({50, 0, 0});
  Frames(2);  // at 60 fps the second frame runs the first step
  const float after = body.velocity.x;
  // One step of 0.02 seconds under a force of 50 adds a speed of 1. The later frames run more
  // steps, and the unchanged speed shows the force was used up.
  EXPECT_NEAR(after, 50 * 0.02f, 1e-4f);
  Frames(3);
  EXPECT_EQ(body.velocity.x, after);
}

TEST_F(RigidbodyTest, RaysFindTheLevelAndCanIgnoreTriggers) {
  // Boxes 2 wide stand every 3 units with their tops at y 0, leaving gaps of 1 between them. The
  // box at x 30 lies under the trigger, while x 31.5 falls in the gap from 31 to 32, where the
  // last ray finds nothing.
  for (int i = 0; i < 50; ++i) Box({static_cast<float>(i) * 3, -0.5f, 0}, {2, 1, 2});
  auto& trigger = Box({30, 2, 0}, {2, 1, 2});
  trigger.isTrigger = true;
  engine::Physics& physics = world.physics();
  const auto ground = physics.Raycast({30, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->gameObject(), &trigger.gameObject());
  const auto solid = physics.Raycast({30, 5, 0}, {0, -1, 0}, 10, engine::kAllLayers, nullptr,
                                     engine::QueryTriggers::kIgnore);
  ASSERT_TRUE(solid);
  EXPECT_NEAR(solid->point.y, 0, 1e-4f);
  EXPECT_FALSE(physics.Raycast({31.5f, 5, 0}, {0, -1, 0}, 10, engine::kAllLayers, nullptr,
                               engine::QueryTriggers::kIgnore));
}

}  // namespace
