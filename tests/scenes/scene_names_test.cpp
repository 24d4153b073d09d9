/*
 * Checks the naming rules on small scenes built from tables, then applies them to the game's own
 * scenes. ProblemsOf() registers and loads a scene from a list of names and returns what
 * ObjectNameProblems() finds, so passing and failing names take the same path. The last test loads
 * each registered scene in turn and ends with the persistent scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "scenes/register_scenes.h"
#include "tests/scenes/object_name_rules.h"
#include "tests/support/scene_fixture.h"

namespace scenes_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneNamesTest : public testing_support::SceneFixture {
 protected:
  // The problems of a scene built from (parent index or -1, name) pairs, parents first.
  std::vector<std::string> ProblemsOf(const std::vector<std::pair<int, std::string>>& objects) {
    // The builder holds objects by reference, so it may run only while this call lasts. A parent
    // must stand earlier in the list; at() throws otherwise.
    world.RegisterScene("Names", [&objects](engine::Scene& scene) {
      std::vector<engine::GameObject*> made;
      for (const auto& [parent, name] : objects)
        made.push_back(&scene.CreateObject(name, parent < 0 ? nullptr : made.at(parent)));
    });
    world.LoadScene("Names");
    return ObjectNameProblems(*world.ActiveScene());
  }
};

TEST_F(SceneNamesTest, IndexedNamesAnElementAfterItsField) {
  EXPECT_EQ(engine::Indexed("modeLocks", 0), "modeLocks[0]");
  EXPECT_EQ(engine::Indexed("colorButtons", 12), "colorButtons[12]");
}

// Parents are positions in the list: 4 is "horse", 7 "foal", 15 "star" and 18 "otherStar". Both
// animals hold spots 0 and 1, so each index is seen twice and the shared list passes.
TEST_F(SceneNamesTest, NamesThatFollowTheRulesPass) {
  EXPECT_THAT(
      ProblemsOf({{-1, "modeLocks[0]"},   {-1, "modeLocks[1]"},   {0, "modeLockText[0]"},
                  {1, "modeLockText[1]"}, {-1, "horse"},          {4, "patternSpots[0]"},
                  {4, "patternSpots[1]"}, {-1, "foal"},           {7, "patternSpots[0]"},
                  {7, "patternSpots[1]"}, {-1, "racerAI[0]"},     {-1, "racerAI[0]Cart"},
                  {-1, "race2Stars[0]"},  {-1, "staminaSlider2"}, {-1, "unlockStableSlot2TutClose"},
                  {-1, "star"},           {15, "part0"},          {15, "part1"},
                  {-1, "otherStar"},      {18, "part0"}}),
      IsEmpty());
}

// Each name the scenes used before they all followed the rules.
TEST_F(SceneNamesTest, ListElementsNamedAnyOtherWayFail) {
  struct Case {
    std::vector<std::pair<int, std::string>> objects;
    std::string problem;
  };
  // Each row breaks one rule only. In the "spots" row index 0 occurs twice but 1 once, so the list
  // fails although its indices have no gap.
  const Case cases[] = {
      {{{-1, "modeLock1"}}, "modeLock1: carries a number outside \"[i]\""},
      {{{-1, "rewardDay1State"}}, "rewardDay1State: carries a number outside \"[i]\""},
      {{{-1, "race1StarsSlot0"}}, "race1StarsSlot0: carries a number outside \"[i]\""},
      {{{-1, "star"}, {0, "starBlock3"}}, "star/starBlock3: carries a number outside \"[i]\""},
      {{{-1, "racerAI[0]Cart2"}}, "racerAI[0]Cart2: carries a number outside \"[i]\""},
      {{{-1, "wheelSection[1]"}, {-1, "wheelSection[2]"}},
       "wheelSection[]: not numbered 0 to n - 1"},
      {{{-1, "stars[0]"}, {-1, "stars[2]"}}, "stars[]: not numbered 0 to n - 1"},
      {{{-1, "a"}, {0, "spots[0]"}, {0, "spots[1]"}, {-1, "b"}, {3, "spots[0]"}},
       "spots[]: not numbered 0 to n - 1"},
      {{{-1, "colorButtons[01]"}}, "colorButtons[01]: has brackets but is no \"field[i]\""},
      {{{-1, "grid[0][1]"}}, "grid[0][1]: has brackets but is no \"field[i]\""},
      {{{-1, "star"}, {0, "part1"}}, "star: parts not numbered 0 to n - 1"},
      {{{-1, "awning"}, {0, "stripe"}, {0, "stripe"}},
       "awning/stripe: shares its name with another child of its parent"},
  };
  for (const Case& c : cases) {
    // ElementsAre also fails on a second problem, so each fault must be reported exactly once.
    EXPECT_THAT(ProblemsOf(c.objects), ElementsAre(c.problem)) << c.problem;
  }
}

// Builds every registered scene headless, as the game loads it, and reads every name.
TEST_F(SceneNamesTest, EveryScenesObjectsFollowTheRules) {
  scenes::RegisterAllScenes(world);
  const std::vector<std::string> names = world.SceneNames();
  // Without this an empty or short list of scenes would let the loop below pass unnoticed.
  ASSERT_THAT(names, ::testing::IsSupersetOf(
                         {"MainMenu", "ModeSelection", "Derby", "HorseStable", "Gameplay"}));
  for (const std::string& name : names) {
    world.LoadScene(name);
    // A failed load ends the test here, before any names are read.
    ASSERT_EQ(world.sceneLoadError(), "") << name;
    EXPECT_THAT(ObjectNameProblems(*world.ActiveScene()), IsEmpty()) << name;
  }
  EXPECT_THAT(ObjectNameProblems(world.persistentScene()), IsEmpty()) << "persistent scene";
}

}  // namespace
}  // namespace scenes_test
