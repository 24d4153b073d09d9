/*
 * Exercises two ways of reaching a single component: InstanceLookup, which searches for one and
 * caches it, and FirstInstance, which keeps the first component that claims it. Both must let go
 * once that component is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/instance.h"
#include "tests/engine/world_fixture.h"

namespace {

struct Manager : engine::Component {
  // Static, so its cache is shared by the tests here that use it.
  static inline engine::InstanceLookup<Manager> lookup;
};

using InstanceLookupTest = WorldTest;

TEST_F(InstanceLookupTest, CachesTheFirstFoundAndNoticesItsDestruction) {
  auto& first = world.CreateObject("first").AddComponent<Manager>();
  auto& second = world.CreateObject("second").AddComponent<Manager>();
  EXPECT_EQ(Manager::lookup.Get(), &first);
  world.Destroy(first.gameObject());
  EXPECT_EQ(Manager::lookup.Get(), &second);
  world.Destroy(second.gameObject());
  EXPECT_EQ(Manager::lookup.Get(), nullptr);
}

TEST_F(InstanceLookupTest, SkipsInactiveObjectsButKeepsACachedOne) {
  auto& hidden = world.CreateObject("hidden").AddComponent<Manager>();
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(Manager::lookup.Get(), nullptr);
  hidden.gameObject().SetActive(true);
  EXPECT_EQ(Manager::lookup.Get(), &hidden);
  // Being inactive matters only while searching; a component already cached is still returned.
  hidden.gameObject().SetActive(false);
  EXPECT_EQ(Manager::lookup.Get(), &hidden);
}

TEST(FirstInstanceTest, FirstClaimWinsUntilItsOwnerIsGone) {
  testing_support::TempFolder folder;
  // Declared after folder, so the world is destroyed first and the folder object outlives it.
  engine::World world({folder.Path(), 1});
  engine::FirstInstance<Manager> slot;
  auto& first = world.CreateObject("a").AddComponent<Manager>();
  auto& second = world.CreateObject("b").AddComponent<Manager>();
  EXPECT_TRUE(slot.Claim(&first));
  EXPECT_FALSE(slot.Claim(&second));
  // The owner may claim again and still gets true.
  EXPECT_TRUE(slot.Claim(&first));
  world.Destroy(first.gameObject());
  EXPECT_TRUE(slot.Claim(&second));
  EXPECT_EQ(slot.Get(), &second);
}

}  // namespace
