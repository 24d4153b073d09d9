/*
 * Checks how a cut-scene borrows a character from its holder and gives it back. While the timeline
 * plays, the farrier has no parent and no animator controller, and the holder follows him; after a
 * skip he is under the holder again with his controller. Other tests cover the slow-motion span
 * and a small scene without a TimelineManager, where the handler is switched directly through
 * IsTimeLine.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/timeline.h"
#include "game/freeroam/timeline_events.h"
#include "game/stable/timeline_controller.h"
#include "game/stable/timeline_manager.h"
#include "tests/game/freeroam/mission_fixture.h"

namespace freeroam_test {
namespace {

using furlong::stable::TimelineManager;

class TimelineHandoverTest : public MissionFixture {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so that the value is in place when that runs.
    firstActivity = 2;
    MissionFixture::SetUp();
  }
  engine::GameObject& Farrier() const { return Obj("farrier"); }
  engine::Animator& FarrierAnim() const { return Part<engine::Animator>("farrier"); }
  void PlayShoeing() { Part<furlong::stable::TimelineController>("shoeingCutscene").Play(); }
};

TEST_F(TimelineHandoverTest, TheCutsceneTakesTheFarrierOffItsHolderAndGivesItBack) {
  engine::GameObject& holder = Obj("farrierHolder");
  ASSERT_EQ(Farrier().parent(), &holder);
  PlayShoeing();
  EXPECT_TRUE(TimelineManager::Instance()->IsTimelinePlaying());
  EXPECT_EQ(Farrier().parent(), nullptr);
  EXPECT_FALSE(FarrierAnim().hasController());
  EXPECT_TRUE(Shown("skipButton"));
  EXPECT_TRUE(Shown("farrierShot"));
  Seconds(1);
  // The holder follows the figure the cut-scene moves.
  EXPECT_EQ(holder.WorldPosition(), Farrier().WorldPosition());
  // The equality above would also hold if neither had moved, so this makes sure that the holder
  // has left its starting place.
  EXPECT_NE(holder.WorldPosition(), (engine::Vec3{-2, 0, -8.6f}));
  Seconds(3);
  EXPECT_EQ(FarrierAnim().currentState(), "Shoe");
  ASSERT_EQ(Click("skipButton"), engine::ClickOutcome::Clicked);
  // The hand-over back is not expected at once, so the skip gets a moment before the checks.
  Seconds(0.3);
  EXPECT_FALSE(TimelineManager::Instance()->IsTimelinePlaying());
  EXPECT_FALSE(Shown("shoeingCutscene"));
  EXPECT_FALSE(Shown("skipButton"));
  EXPECT_FALSE(Shown("farrierShot"));
  EXPECT_EQ(Farrier().parent(), &holder);
  EXPECT_TRUE(FarrierAnim().hasController());
  EXPECT_NE(FarrierAnim().FindState("Shoe"), nullptr);
  // The farrier stands exactly at the holder's origin. As the holder followed him during the
  // cut-scene, he is given back where he was and not at the place he started from.
  EXPECT_EQ(Farrier().localPosition, (engine::Vec3{}));
  // A skip may fall within the slow-motion span, and the world must not stay slow after it.
  EXPECT_EQ(world.clock().timeScale, 1);
  Seconds(1.2);
  EXPECT_TRUE(Shown("MissionCompletePanel"));
  EXPECT_EQ(TextOf("MissionRewardTxt"), "X200");
}

TEST_F(TimelineHandoverTest, TheSlowMotionSpanRunsTheWorldAtHalfSpeed) {
  PlayShoeing();
  // Looks once inside the slow span and once after it, so a speed that is never set back is caught
  // as well.
  Seconds(3.6);
  EXPECT_EQ(world.clock().timeScale, 0.5);
  EXPECT_EQ(TextOf("cutsceneCaption"), "Tap, tap... and the new shoe is on!");
  Seconds(3.2);
  EXPECT_EQ(world.clock().timeScale, 1);
}

class HandlerWithoutManagerTest : public testing_support::SceneFixture {};

TEST_F(HandlerWithoutManagerTest, NoCutsceneManagerCountsAsNoCutscenePlaying) {
  world.RegisterScene("Yard", [](engine::Scene& scene) {
    engine::GameObject& holder = scene.CreateObject("holder");
    holder.localPosition = {1, 0, 1};
    engine::GameObject& figure = scene.CreateObject("figure", &holder);
    figure.AddComponent<engine::Animator>().AddState({});
    holder.AddComponent<furlong::freeroam::TimelineHandler>().m_Character =
        figure.GetComponent<engine::Animator>();
  });
  world.LoadScene("Yard");
  Frames(1);
  engine::GameObject& holder = *world.FindObject("holder");
  engine::GameObject& figure = *world.FindObject("figure");
  auto& handler = *holder.GetComponent<furlong::freeroam::TimelineHandler>();
  handler.IsTimeLine(true);
  EXPECT_EQ(figure.parent(), nullptr);
  // Moves the figure well away from the holder, so that it can be seen which of the two goes to
  // the other.
  figure.SetWorldPosition({5, 0, 5});
  Frames(1);
  // The holder stays put here, unlike in the farrier's test, because it follows only while a
  // manager reports a playing cut-scene.
  EXPECT_EQ(holder.WorldPosition(), (engine::Vec3{1, 0, 1}));
  handler.IsTimeLine(false);
  Frames(1);
  EXPECT_EQ(figure.parent(), &holder);
  // The figure comes back to the holder's place at (1, 0, 1), so its position at (5, 0, 5) is
  // dropped.
  EXPECT_EQ(figure.WorldPosition(), (engine::Vec3{1, 0, 1}));
  EXPECT_TRUE(figure.GetComponent<engine::Animator>()->hasController());
}

}  // namespace
}  // namespace freeroam_test
