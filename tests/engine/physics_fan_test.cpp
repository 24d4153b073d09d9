#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/physics.h"
#include "engine/world.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(RaycastFanTest, HitsWhatOneRaycastPerRayHits) {
  testing_support::TempFolder folder;
  World world(WorldSettings{.dataFolder = folder.Path()});
  const auto add = [&](Vec3 at, ColliderShape shape, int layer) {
    auto& object = world.CreateObject("collider");
    object.localPosition = at;
    object.layer = layer;
    auto& collider = object.AddComponent<Collider>();
    collider.shape = shape;
    return &collider;
  };
  const Collider* own = add({0, 0, 0}, ColliderShape::kBox, 1);
  add({0, 0, 3}, ColliderShape::kSphere, 1);
  add({0, 0, 2}, ColliderShape::kBox, 2);
  add({2, 0, 0}, ColliderShape::kCapsule, 1);
  add({-4, 0, 0}, ColliderShape::kBox, 1);
  add({3, 0, 3}, ColliderShape::kSphere, 1);
  const std::array<Physics::Ray, 5> rays{
      {{{0, 0, 1}, 10}, {{1, 0, 0}, 10}, {{-1, 0, 0}, 2}, {{1, 0, 1}, 10}, {{0, 0, 0}, 10}}};
  for (const uint32_t mask : {kAllLayers, LayerBit(1)}) {
    std::array<std::optional<RaycastHit>, 5> hits;
    world.physics().RaycastFan({0, 0, 0}, rays, mask, own, hits);
    for (size_t i = 0; i < rays.size(); ++i) {
      const auto one =
          world.physics().Raycast({0, 0, 0}, rays[i].direction, rays[i].maxDistance, mask, own);
      ASSERT_EQ(hits[i].has_value(), one.has_value()) << "ray " << i << " mask " << mask;
      if (!one) continue;
      EXPECT_EQ(hits[i]->collider.get(), one->collider.get()) << "ray " << i;
      EXPECT_FLOAT_EQ(hits[i]->distance, one->distance) << "ray " << i;
    }
    EXPECT_TRUE(hits[0].has_value());
    EXPECT_FALSE(hits[2].has_value());
    EXPECT_FALSE(hits[4].has_value());
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Colliders strung out along a track, as a race has them, so that each fan looks only at its
// neighbours; two share one spot, where the earlier one must win as a scan of all would have it.
// One stretch of them is few enough to be tried one by one; five stretches go through the sweep.
TEST(RaycastFanTest, AlongAStrungOutFieldHitsWhatOneRaycastPerRayHits) {
  constexpr float kStretchLength = 20;
  for (const int stretches : {1, 5}) {
    SCOPED_TRACE(stretches);
    testing_support::TempFolder folder;
    World world(WorldSettings{.dataFolder = folder.Path()});
    std::vector<const Collider*> colliders;
    for (int stretch = 0; stretch < stretches; ++stretch) {
      for (const float x : {0.0f, 0.9f, 2.1f, 2.1f, 3.0f, 6.5f, 7.0f, 12.0f}) {
        auto& object = world.CreateObject("collider");
        const float along = x + kStretchLength * static_cast<float>(stretch);
        object.localPosition = {along, 0, x * 0.1f};
        object.AddComponent<Collider>().radius = 0.3f;
        colliders.push_back(object.GetComponent<Collider>());
      }
    }
    const std::array<Physics::Ray, 3> rays{{{{1, 0, 0}, 1.5f}, {{-1, 0, 0}, 1.5f}, {{0, 0, 1}, 1}}};
    const float lastStretch = kStretchLength * static_cast<float>(stretches - 1);
    for (const float start : {0.0f, lastStretch}) {
      for (const float x : {-1.0f, 1.5f, 2.6f, 4.5f, 6.75f, 9.0f, 11.0f}) {
        SCOPED_TRACE(start + x);
        const Vec3 origin{start + x, 0, x * 0.1f};
        std::array<std::optional<RaycastHit>, 3> hits;
        world.physics().RaycastFan(origin, rays, kAllLayers, nullptr, hits);
        for (size_t i = 0; i < rays.size(); ++i) {
          const auto one = world.physics().Raycast(origin, rays[i].direction, rays[i].maxDistance);
          ASSERT_EQ(hits[i].has_value(), one.has_value()) << "ray " << i;
          if (!one) continue;
          EXPECT_EQ(hits[i]->collider.get(), one->collider.get()) << "ray " << i;
        }
      }
    }
    std::array<std::optional<RaycastHit>, 3> hits;
    world.physics().RaycastFan({1.5f, 0, 0.21f}, rays, kAllLayers, nullptr, hits);
    ASSERT_TRUE(hits[0].has_value());
    EXPECT_EQ(hits[0]->collider.get(), colliders[2]);
  }
}

}  // namespace
}  // namespace engine
