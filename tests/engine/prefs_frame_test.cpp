/*
 * Runs a world frame by frame and compares the preferences file's bytes at set moments, to pin
 * down when pending changes reach the disk. PrefsWriter changes two keys in Update, then copies
 * the file into the fixture's list from LateUpdate and OnDestroy, so each entry shows what was
 * saved before that callback. A file not yet written is noted as an empty string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files.h"
#include "tests/engine/world_fixture.h"

namespace {

// Changes the preferences from its callbacks and notes what the store's file held meanwhile.
class PrefsWriter : public engine::Component {
 public:
  // Outlives the component.
  std::vector<std::string>* seen = nullptr;

 protected:
  void Update() override {
    world().prefs().SetInt("cash", world().prefs().GetInt("cash") + 1);
    world().prefs().SetInt("frames", static_cast<int32_t>(world().clock().frameCount));
  }
  void LateUpdate() override { Note(); }
  void OnDestroy() override { Note(); }

 private:
  void Note() { seen->push_back(engine::ReadFileBytes(world().prefs().file()).value_or("")); }
};

using PrefsFrame = WorldTest;

// The second frame's note still holds the first frame's values, as its own go out only after
// LateUpdate.
TEST_F(PrefsFrame, AFramesChangesGoOutTogetherAtItsEnd) {
  world.CreateObject("writer").AddComponent<PrefsWriter>().seen = &seen;
  Frames(2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "") << "nothing written before the first frame ends";
  EXPECT_EQ(seen[1], "{\n \"cash\": 1,\n \"frames\": 1\n}\n");
  EXPECT_EQ(*engine::ReadFileBytes(world.prefs().file()), "{\n \"cash\": 2,\n \"frames\": 2\n}\n");
}

TEST_F(PrefsFrame, PendingChangesAreWrittenBeforeASceneLoad) {
  world.RegisterScene("A", [&](engine::Scene& scene) {
    scene.CreateObject("writer").AddComponent<PrefsWriter>().seen = &seen;
  });
  world.RegisterScene("B", [](engine::Scene&) {});
  world.LoadScene("A");
  world.Frame(kFrame);
  struct Loader : engine::Component {
    void Update() override { world().LoadScene("B"); }
  };
  world.CreateObject("loader").AddComponent<Loader>();
  // Drops the first frame's note, leaving the next frame's LateUpdate note (cash 1) at index 0 and
  // the OnDestroy note (cash 2) at index 1.
  seen.clear();
  world.Frame(kFrame);
  // The writer's OnDestroy, as the load unloads scene A, finds this frame's change on disk.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], "{\n \"cash\": 2,\n \"frames\": 2\n}\n");
}

TEST_F(PrefsFrame, AClickWritesOnceAfterItsHandlers) {
  std::vector<std::string> during;
  world.Dispatch([&] {
    world.prefs().SetInt("a", 1);
    world.prefs().SetInt("b", 2);
    during.push_back(engine::ReadFileBytes(world.prefs().file()).value_or(""));
  });
  EXPECT_EQ(during, std::vector<std::string>{""});
  EXPECT_EQ(*engine::ReadFileBytes(world.prefs().file()), "{\n \"a\": 1,\n \"b\": 2\n}\n");
}

}  // namespace
