/*
 * Covers two behaviours of the object tree: the order of children under a parent, and what a
 * component learns while it is being destroyed. The sibling tests read the order back as a list of
 * names. The shutdown test builds its own world so that it can end it midway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"
#include "tests/engine/world_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

std::vector<std::string> ChildNames(const engine::GameObject& parent) {
  std::vector<std::string> names;
  for (const auto* child : parent.children()) names.push_back(child->name);
  return names;
}

using SiblingIndex = WorldTest;

TEST_F(SiblingIndex, MovesAChildAmongItsSiblings) {
  auto& list = world.CreateObject("list");
  for (const char* name : {"a", "b", "c"}) world.CreateObject(name, &list);
  auto& c = *list.FindChild("c");
  EXPECT_EQ(c.SiblingIndex(), 2u);

  c.SetSiblingIndex(0);
  EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(c.SiblingIndex(), 0u);

  // An index past the end is taken as the last place, so 7 among three children puts "c" at the
  // end.
  c.SetSiblingIndex(7);
  EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SiblingIndex, AnItemPutBackLandsWhereItWas) {
  auto& list = world.CreateObject("list");
  for (const char* name : {"a", "b", "c"}) world.CreateObject(name, &list);
  auto& b = *list.FindChild("b");
  // Read before the child leaves, since its index among the roots says nothing about the old
  // place.
  const size_t place = b.SiblingIndex();
  b.SetParent(nullptr);
  EXPECT_EQ(b.SiblingIndex(), 0u);
  b.SetParent(&list);
  b.SetSiblingIndex(place);
  EXPECT_EQ(ChildNames(list), (std::vector<std::string>{"a", "b", "c"}));
}

// Notes the world's shutdown flag at the moment of its own destruction. It keeps a reference, so
// the list must outlive the world.
class ShutdownProbe : public engine::Component {
 public:
  explicit ShutdownProbe(std::vector<bool>& seen) : _seen(seen) {}

 protected:
  void OnDestroy() override { _seen.push_back(world().shuttingDown()); }

 private:
  std::vector<bool>& _seen;
};

// Ends its world before the test does, so it has one of its own.
TEST(WorldShutdown, TheWorldSaysWhenItShutsDown) {
  testing_support::TempFolder folder;
  std::vector<bool> seen;
  auto world = std::make_unique<engine::World>(engine::WorldSettings{.dataFolder = folder.Path()});
  world->CreateObject("early").AddComponent<ShutdownProbe>(seen);
  auto& late = world->CreateObject("late");
  late.AddComponent<ShutdownProbe>(seen);
  world->DontDestroyOnLoad(late);
  world->Destroy(*world->FindObject("early"));
  EXPECT_FALSE(world->shuttingDown());
  world.reset();
  // "early" went while the world was running and "late" lasted until the world's end, hence false
  // and then true.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
