/*
 * Checks the guide line that PathManager draws from the player to a marker. FindPath fills the
 * corners, hands them to a line renderer, starts the fade of the material's alpha and sends a
 * follow object with a trail along the route. Until the fade has ended, canFindPath stays false
 * and further finds do nothing. The tests run the world for set times between finds and compare
 * corners, alpha and follower, also where no route can be had.
 */
#include <gtest/gtest.h>

#include "engine/line_renderer.h"
#include "engine/rigidbody.h"
#include "game/freeroam/path_manager.h"
#include "tests/game/freeroam/freeroam_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::PathManager;

// The paddock's marker, at the middle of the paddock east of the spawn.
constexpr Vec3 kPaddock{28, 0, -6};

class PathManagerTest : public FreeRoamFixture {
 protected:
  // Dereferences the instance without a check, so it can be used only while a scene with a
  // PathManager is loaded.
  PathManager& Guide() const { return *PathManager::Instance(); }
  engine::GameObject& Follow() const { return *Guide().followObject; }
  float Alpha() const { return Guide().pathMaterial->GetFloat(engine::kAlphaProperty); }
  const std::vector<Vec3>& LinePoints() const { return Guide().line()->positions; }
  // Holds the player far above the meadow, where no route starts.
  void LiftPlayerOffTheMesh() {
    // With gravity and the character both off, nothing brings the player back down to the ground
    // while the test lets time run.
    Character().body()->useGravity = false;
    Character().SetEnabled(false);
    Player().SetWorldPosition({0, 50, 0});
  }
  // Counts the matches instead of looking for one, so a message logged twice fails the test as
  // well.
  int ErrorLines(const std::string& text) const {
    int count = 0;
    for (const auto& line : log.Lines())
      count += line.level == engine::LogLevel::Error && line.text == text;
    return count;
  }
};

TEST_F(PathManagerTest, TheLineLiesFlatAlongTheRaisedRouteFromThePlayerToTheMarker) {
  // Worked out before the find from the same two ends, so it gives the corners at their unraised
  // height to compare the line with.
  const engine::NavMeshPath route =
      world.navigation().CalculatePath(Player().WorldPosition(), kPaddock);
  Guide().FindPath();
  const engine::LineRenderer& line = *Guide().line();
  EXPECT_EQ(line.gameObject().name, "PathLine");
  EXPECT_TRUE(line.gameObject().activeInHierarchy());
  EXPECT_EQ(world.FindObject("PathLine"), &line.gameObject());
  // The line's own z axis must point straight down. With the kTransformZ alignment the ribbon
  // faces along that axis, so it lies flat on the ground instead of turning to the camera.
  const Vec3 normal = line.gameObject().WorldRotation().Rotate({0, 0, 1});
  EXPECT_NEAR(normal.y, -1, 1e-5f) << "turned 90 degrees about x: its face looks up and down";
  EXPECT_EQ(line.alignment, engine::LineAlignment::kTransformZ);
  EXPECT_FALSE(line.castShadows);
  EXPECT_FALSE(line.receiveShadows);
  EXPECT_EQ(line.sharedMaterials.front(), Guide().pathMaterial);
  EXPECT_EQ(line.textureMode, Guide().textreMode);
  EXPECT_EQ(line.startWidth, Guide().pathWidth);
  EXPECT_EQ(line.endWidth, Guide().pathWidth);
  ASSERT_EQ(LinePoints().size(), route.corners.size());
  ASSERT_GE(route.corners.size(), 3u) << "round the paddock's fence, in through its gate";
  for (size_t i = 0; i < route.corners.size(); ++i) {
    EXPECT_EQ(LinePoints()[i], (route.corners[i] + Vec3{0, Guide().pathOffset, 0}));
    EXPECT_EQ(Guide().corners[i], LinePoints()[i]);
  }
}

TEST_F(PathManagerTest, TheFadeHoldsForTwoSecondsThenStepsDownAndAllowsTheNextFind) {
  Guide().FindPath();
  struct Case {
    double at;
    float alpha;
    bool canFind;
  };
  // The times in the cases count from the find, and this holds the time already spent, so the
  // waits are 0, 1.9, 0.15 and 0.55 seconds. At 2.05 the alpha is still 0.5, because the fall
  // comes in steps and the first one is later than that.
  double now = 0;
  for (const Case c : {Case{0, 0.5f, false}, Case{1.9, 0.5f, false}, Case{2.05, 0.5f, false},
                       Case{2.6, 0, true}}) {
    Seconds(c.at - now);
    now = c.at;
    EXPECT_NEAR(Alpha(), c.alpha, 1e-5f) << "at " << c.at;
    EXPECT_EQ(Guide().canFindPath, c.canFind) << "at " << c.at;
  }
}

TEST_F(PathManagerTest, ASecondFindWhileTheLineShowsOrFadesDoesNothing) {
  Guide().FindPath();
  Seconds(1);
  // The new place has x = 0 while the first find began near x = 12, so the line's first point
  // tells which of the two finds drew it.
  Player().SetWorldPosition({0, 0, -20});
  Guide().FindPath();
  EXPECT_NEAR(LinePoints().front().x, 12, 0.3f) << "still from where the first find began";
  Seconds(1.3);
  ASSERT_LT(Alpha(), 0.5f);
  // This find comes 2.3 seconds after the first, in the middle of the fade. Had it been accepted,
  // the alpha would be back at 0.5.
  Guide().FindPath();
  EXPECT_LT(Alpha(), 0.5f) << "fading on";
  // Brings the time to 2.8 seconds, past the end of the fade, so the next find is accepted.
  Seconds(0.5);
  ASSERT_TRUE(Guide().canFindPath);
  Guide().FindPath();
  EXPECT_EQ(Alpha(), 0.5f);
  EXPECT_FALSE(Guide().canFindPath);
}

TEST_F(PathManagerTest, TheFollowObjectWalksToTheLastCornerAndStopsTheTrail) {
  Guide().FindPath();
  ASSERT_TRUE(Follow().activeSelf());
  ASSERT_TRUE(Guide().trail()->isPlaying());
  EXPECT_EQ(Follow().WorldPosition(), Guide().corners.front());
  Seconds(1);
  EXPECT_TRUE(Guide().trail()->isPlaying());
  EXPECT_EQ(Guide().line()->colorGradient.colorKeys.size(), Guide().GradientColor.colorKeys.size())
      << "re-routed in the follow colours";
  // Seven seconds after the find the line has long faded, so the follow object has its own course
  // and does not stop with the fade.
  Seconds(6);
  EXPECT_FALSE(Guide().trail()->isPlaying());
  EXPECT_LT((Follow().WorldPosition() - Guide().corners.back()).Length(), 1);
}

TEST_F(PathManagerTest, WithoutAPlayerOrAMarkerItSaysSoAndDrawsNothing) {
  // The player is looked up by tag, so changing the tag is enough to lose it and putting it back
  // is enough to find it again.
  Player().tag = "Untagged";
  Guide().FindPath();
  EXPECT_EQ(ErrorLines("No Player TAG Found"), 1);
  EXPECT_TRUE(LinePoints().empty());
  // A find that fails must not block the next one, since the second half calls FindPath again
  // without waiting.
  EXPECT_TRUE(Guide().canFindPath);

  Player().tag = "Player";
  world.Destroy(*world.FindObject("paddockTarget"));
  Guide().FindPath();
  EXPECT_EQ(ErrorLines("No Path Found"), 1);
  EXPECT_TRUE(LinePoints().empty());
  EXPECT_FALSE(Follow().activeSelf());
}

TEST_F(PathManagerTest, AFirstRouteThatFailsDrawsNothingAndSendsNothing) {
  LiftPlayerOffTheMesh();
  Guide().FindPath();
  EXPECT_TRUE(Guide().corners.empty());
  EXPECT_TRUE(LinePoints().empty());
  // Gives a follow object or trail that starts late the time to show itself.
  Seconds(1);
  EXPECT_FALSE(Follow().activeSelf());
  EXPECT_FALSE(Guide().trail()->isPlaying());
}

TEST_F(PathManagerTest, ARouteThatCannotBeComputedKeepsThePreviousCornersAsTheyWere) {
  Guide().hasFollowTrail = false;
  Guide().FindPath();
  const std::vector<Vec3> first = Guide().corners;
  ASSERT_FALSE(first.empty());
  // Three seconds outlast the fade, so the second find really runs and fails on its route, instead
  // of being turned away by canFindPath.
  Seconds(3);
  LiftPlayerOffTheMesh();
  Guide().FindPath();
  // Only freshly computed corners may be raised by pathOffset. Raising kept ones again would lift
  // the line a little further with each failed route.
  EXPECT_EQ(Guide().corners, first) << "kept, and not raised a second time";
  EXPECT_EQ(LinePoints(), first);
}

TEST_F(PathManagerTest, AReRouteWithFewerCornersKeepsTheFollowInsideIt) {
  Guide().FindPath();
  ASSERT_GE(Guide().corners.size(), 3u);
  // Lets the follow object set out on the longer route before that route is shortened.
  Frames(2);
  // Now the route from the player is straight: two corners, one fewer than the index walks.
  PlaceAt(kPaddock + Vec3{-3, 0, 0});
  // No second FindPath was called: the corners changed because the running follow computes its
  // route anew from where the player now stands. An index that had reached 2 would lie past the
  // end of this list.
  ASSERT_EQ(Guide().corners.size(), 2u);
  Seconds(4);
  EXPECT_FALSE(Guide().trail()->isPlaying());
  EXPECT_LT((Follow().WorldPosition() - Guide().corners.back()).Length(), 1);
}

TEST_F(PathManagerTest, ARouteOfOneCornerEndsTheFollowAtOnce) {
  // With the player on the marker itself, start and end of the route fall together and leave one
  // corner, so there is no second one to walk to.
  PlaceAt(kPaddock);
  Guide().FindPath();
  ASSERT_EQ(Guide().corners.size(), 1u);
  EXPECT_FALSE(Guide().trail()->isPlaying());
  EXPECT_EQ(Follow().WorldPosition(), Guide().corners.front());
}

}  // namespace
}  // namespace freeroam_test
