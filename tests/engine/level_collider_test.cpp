/*
 * Tests colliders made of level surfaces, heightfields and triangle meshes, through rays, closest
 * points, a resting body and triggers. The fixture's builders place a surface in the world and
 * hand back its collider; the tests then query or run the physics and compare the answer with
 * Rolling or with simple geometry. Rays meet faces from the front only, which for the hills is the
 * upper side. Rays and hit points are in world space, while HeightAt works in the grid's own
 * coordinates, so tests add or subtract the object's position.
 */
#include "engine/level_collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/rigidbody.h"
#include "engine/world.h"
#include "tests/engine/world_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Rolling ground: the height the test samples its heightfield from.
float Rolling(float x, float z) {
  // Heights stay within 1.5 + 0.8 = 2.3 of zero, so anything higher clears the ground.
  return 1.5f * std::sin(x * 0.4f) + 0.8f * std::cos(z * 0.3f);
}

class LevelColliderTest : public WorldTest {
 protected:
  // A 20 x 16 m heightfield of Rolling with its corner at `corner`, one sample a metre.
  engine::HeightfieldCollider& Hills(Vec3 corner) {
    engine::GameObject& object = world.CreateObject("hills");
    object.localPosition = corner;
    auto& field = object.AddComponent<engine::HeightfieldCollider>();
    std::vector<float> heights;
    // x runs fastest, so sample (i, j) lands at index j * 21 + i. A 20 x 16 m field needs 21 x 17
    // samples, because both edges carry one.
    for (int j = 0; j <= 16; ++j)
      for (int i = 0; i <= 20; ++i)
        heights.push_back(Rolling(static_cast<float>(i), static_cast<float>(j)));
    field.SetHeights(21, 17, {20, 16}, heights);
    return field;
  }
  // A plane rising along +z at `degrees`, 4 m wide, from z = 0 for `length` metres.
  engine::HeightfieldCollider& Slope(float degrees, float length = 10) {
    engine::GameObject& object = world.CreateObject("slope");
    object.localPosition = {-2, 0, 0};
    auto& field = object.AddComponent<engine::HeightfieldCollider>();
    // At 15 degrees over 10 m the rise is about 2.68. The first two heights are the edge at z = 0,
    // the last two the far edge.
    const float rise = length * std::tan(degrees * engine::kDegToRad);
    field.SetHeights(2, 2, {4, length}, {0, 0, rise, rise});
    return field;
  }
  engine::MeshCollider& Triangle(Vec3 a, Vec3 b, Vec3 c) {
    auto& mesh = world.CreateObject("triangle").AddComponent<engine::MeshCollider>();
    // The order of the corners sets the front: the face looks along (b - a) x (c - a), so {0, 0,
    // 0}, {0, 0, 4}, {4, 0, 0} looks up.
    const Vec3 vertices[] = {a, b, c};
    const uint32_t indices[] = {0, 1, 2};
    mesh.SetMesh(vertices, indices);
    return mesh;
  }
  std::optional<engine::RaycastHit> Down(Vec3 from, engine::QueryTriggers triggers = {}) {
    return world.physics().Raycast(from, {0, -1, 0}, 50, engine::kAllLayers, nullptr, triggers);
  }
};

TEST_F(LevelColliderTest, RaysDownHitTheHeightfieldWhereItsHeightFunctionSays) {
  const Vec3 corner{-5, 1, 3};
  const auto& field = Hills(corner);
  // Samples, cell middles on both sides of the diagonal, edges of the grid.
  const Vec2 points[] = {{0, 0},         {3, 7},     {20, 16},       {4.25f, 9.75f},
                         {4.75f, 9.25f}, {12.5f, 0}, {19.9f, 15.1f}, {0.01f, 8.5f}};
  for (const Vec2 p : points) {
    const auto hit = Down(corner + Vec3{p.x, 20, p.y});
    ASSERT_TRUE(hit) << p.x << ", " << p.y;
    EXPECT_NEAR(hit->point.y, corner.y + *field.HeightAt(p.x, p.y), 1e-4f) << p.x << ", " << p.y;
    EXPECT_EQ(hit->gameObject()->name, "hills");
    EXPECT_GT(hit->normal.y, 0.5f);
  }
  // At whole metres the field holds the sample itself. Between samples its faces are flat and can
  // stray from Rolling by more than this tolerance.
  for (int i = 0; i <= 20; i += 5)
    EXPECT_NEAR(*field.HeightAt(static_cast<float>(i), 8), Rolling(static_cast<float>(i), 8),
                1e-5f);
  EXPECT_FALSE(field.HeightAt(-0.1f, 3));
  EXPECT_FALSE(Down(corner + Vec3{-0.5f, 20, 3})) << "beside the grid";
}

TEST_F(LevelColliderTest, AnySlantedRayFindsTheNearestFaceAndFromBelowPassesOut) {
  Hills({0, 0, 0});
  // Along the ground, low enough to meet a rise, far enough to cross many cells.
  const auto along = world.physics().Raycast({0.5f, 0.2f, 8}, {1, 0, 0}, 30);
  ASSERT_TRUE(along);
  const float x = along->point.x;
  // The ground meets this height at about x = 1.39. The tolerance covers the straight faces
  // between samples a metre apart.
  EXPECT_NEAR(Rolling(x, 8), 0.2f, 0.05f) << "the first rise above the ray's height, at x " << x;
  // No ground before the hit reaches the ray, so the hit is the first face and not a later one.
  for (float before = 0.5f; before < x - 0.1f; before += 0.1f) EXPECT_LT(Rolling(before, 8), 0.2f);
  EXPECT_FALSE(world.physics().Raycast({5, -5, 5}, {0, 1, 0}, 20)) << "the back faces let it out";
}

TEST_F(LevelColliderTest, TheTriggerSwitchPassesOverLevelTriggers) {
  Hills({0, 0, 0}).isTrigger = true;
  Triangle({30, 0, 0}, {30, 0, 4}, {34, 0, 0}).isTrigger = true;
  for (const Vec3 from : {Vec3{5, 10, 5}, Vec3{31, 10, 1}}) {
    EXPECT_TRUE(Down(from, engine::QueryTriggers::kHit)) << from.x;
    EXPECT_FALSE(Down(from, engine::QueryTriggers::kIgnore)) << from.x;
  }
}

TEST_F(LevelColliderTest, MeshRaysHitOnlyFrontFacesInsideTheTriangle) {
  auto& mesh = Triangle({0, 0, 0}, {0, 0, 4}, {4, 0, 0});
  // Moved after SetMesh, so the hit must follow the object: from y = 5 down to 2 is a distance of
  // 3.
  mesh.gameObject().localPosition = {0, 2, 0};
  const auto hit = Down({1, 5, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3, 1e-5f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-5f);
  EXPECT_FALSE(Down({3, 5, 3})) << "past the long edge";
  EXPECT_FALSE(world.physics().Raycast({1, 0, 1}, {0, 1, 0}, 5)) << "the back face";
}

TEST_F(LevelColliderTest, ClosestPointLiesOnTheNearestTriangle) {
  auto& mesh = Triangle({0, 0, 0}, {0, 0, 4}, {4, 0, 0});
  auto& field = Hills({40, 0, 0});
  struct Row {
    const engine::Collider* collider;
    Vec3 point, expected;
  };
  const Row rows[] = {
      {&mesh, {1, 3, 1}, {1, 0, 1}},    // over the face
      {&mesh, {-2, 1, 2}, {0, 0, 2}},   // beside an edge
      {&mesh, {6, -1, -1}, {4, 0, 0}},  // beyond a corner
      {&field, {43, 9, 7}, {43, Rolling(3, 7), 7}},
  };
  for (const Row& row : rows) {
    const Vec3 got = engine::ClosestPoint(*row.collider, row.point);
    if (row.collider == &field) {
      // The nearest point of a hill is not straight down; it is no farther than that.
      EXPECT_LE((got - row.point).Length(), (row.expected - row.point).Length() + 1e-4f);
      EXPECT_NEAR(got.y, *field.HeightAt(got.x - 40, got.z), 1e-3f);
      continue;
    }
    EXPECT_NEAR((got - row.expected).Length(), 0, 1e-5f) << row.point.x << ", " << row.point.z;
  }
}

TEST_F(LevelColliderTest, ACapsuleComesToRestOnASlopeWithoutSinkingIn) {
  Slope(15);
  engine::GameObject& body = world.CreateObject("body");
  // Starts 0.1 above the slope, whose height at z = 5 is about 1.34.
  body.localPosition = {0, 5 * std::tan(15 * engine::kDegToRad) + 0.1f, 5};
  auto& capsule = body.AddComponent<engine::Collider>();
  capsule.shape = engine::ColliderShape::kCapsule;
  capsule.radius = 0.3f;
  capsule.height = 1.2f;
  // Half the height up, which puts the object's position at the capsule's lowest point.
  capsule.center = {0, 0.6f, 0};
  auto& rigidbody = body.AddComponent<engine::Rigidbody>();
  rigidbody.drag = 50;  // enough to hold it nearly still on the slope
  Seconds(2);
  const Vec3 at = body.WorldPosition();
  const float surface = at.z * std::tan(15 * engine::kDegToRad);
  // The capsule's lowest point touches the plane a little uphill of its axis.
  const float bottomGap = (at.y + 0.3f) - 0.3f / std::cos(15 * engine::kDegToRad) - surface;
  // At rest the lower sphere's centre is 0.3 / cos 15, about 0.311, straight above the plane, so
  // the body's position sits about 0.011 above it and the gap comes out as 0.
  EXPECT_NEAR(bottomGap, 0, 0.02f) << "at " << at.y << " over a surface at " << surface;
  EXPECT_NEAR(rigidbody.velocity.Length(), 0, 0.15f);
  EXPECT_GT(at.z, 4) << "held by the drag, it has not slid far";
}

TEST_F(LevelColliderTest, ABoxTriggerEntersTheGroundItDipsInto) {
  Hills({0, 0, 0});
  struct Log : engine::Component {
    int entered = 0;
    void OnTriggerEnter(engine::Collider&) override { ++entered; }
  };
  const auto trigger = [&](Vec3 at) -> Log& {
    engine::GameObject& object = world.CreateObject("trigger");
    object.localPosition = at;
    auto& box = object.AddComponent<engine::Collider>();
    box.shape = engine::ColliderShape::kBox;
    box.size = {0.5f, 0.5f, 0.5f};
    box.isTrigger = true;
    return object.AddComponent<Log>();
  };
  const Log& dipping = trigger({6, Rolling(6, 6), 6});
  // The box reaches 0.25 down from 2.8, to 2.55, and no hill passes 2.3.
  const Log& above = trigger({6, 1.5f + 0.8f + 0.5f, 10});
  const Log& under = trigger({6, Rolling(6, 6) - 3, 6});
  Frames(2);
  EXPECT_EQ(dipping.entered, 1);
  EXPECT_EQ(above.entered, 0) << "over the highest hill";
  EXPECT_EQ(under.entered, 0) << "under the ground is not in it";
}

TEST_F(LevelColliderTest, BadGridsAndMeshesAreRefused) {
  auto& field = world.CreateObject("field").AddComponent<engine::HeightfieldCollider>();
  // Four heights match 1 x 4, so the single column, which spans no cell, is the reason to throw.
  EXPECT_THROW(field.SetHeights(1, 4, {1, 1}, {0, 0, 0, 0}), std::invalid_argument);
  EXPECT_THROW(field.SetHeights(2, 2, {1, 1}, {0, 0, 0}), std::invalid_argument);
  EXPECT_THROW(field.SetHeights(2, 2, {0, 1}, {0, 0, 0, 0}), std::invalid_argument);
  auto& mesh = world.CreateObject("mesh").AddComponent<engine::MeshCollider>();
  const Vec3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  const uint32_t twoIndices[] = {0, 1};
  const uint32_t pastTheEnd[] = {0, 1, 3};
  EXPECT_THROW(mesh.SetMesh(vertices, twoIndices), std::invalid_argument);
  EXPECT_THROW(mesh.SetMesh(vertices, pastTheEnd), std::invalid_argument);
  // A refused call must leave nothing behind; the ray passes over the 1 x 1 m square a grid would
  // have covered.
  EXPECT_FALSE(Down({0.2f, 5, 0.2f})) << "neither holds a surface";
}

}  // namespace
