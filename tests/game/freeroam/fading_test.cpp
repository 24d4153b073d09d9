/*
 * Steps the free-roam fader through its fades in simulated time and checks its alpha, its hold on
 * the pointer and its end event. The listener joins after the fixture has run the opening fade, so
 * `seen` records just the fades that a test starts itself.
 */
#include <gtest/gtest.h>

#include "game/freeroam/fading.h"
#include "tests/game/freeroam/mission_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::Fading;
using furlong::freeroam::FadingMode;

class FadingTest : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    Fading::Instance()->OnFadeEnd.AddListener([this] { seen.push_back("end"); });
  }
  engine::Group& Fader() const { return *Fading::Instance()->Fader; }
};

TEST_F(FadingTest, TheMeadowFadesInFromBlackAndThenLetsThePointerThrough) {
  EXPECT_EQ(Fader().alpha, 0);
  EXPECT_FALSE(Fader().blocksRaycasts);
  EXPECT_EQ(Click("pauseButton"), engine::ClickOutcome::Clicked);
}

TEST_F(FadingTest, AFadeBlocksInputWhileItRunsLandsOnItsTargetAndEndsOnce) {
  struct Row {
    FadingMode mode;
    float from, to;
  };
  // FadeIn raises the overlay's alpha, so it covers the picture, and FadeOut uncovers it.
  for (const Row row : {Row{FadingMode::FadeIn, 0, 1}, Row{FadingMode::FadeOut, 1, 0}}) {
    seen.clear();
    Fading::Instance()->DoFading(row.mode, 2, 0.5f);
    EXPECT_EQ(Fader().alpha, row.from);
    EXPECT_TRUE(Fader().blocksRaycasts);
    EXPECT_TRUE(Fader().gameObject().activeSelf());
    EXPECT_EQ(Click("pauseButton"), engine::ClickOutcome::Covered);
    // Alpha holds for the 0.5 s delay, then moves 2 a second: 0.25 s brings it to 0.5, and 0.55 s
    // is past the 0.5 s it needs to land.
    Seconds(0.5);
    EXPECT_EQ(Fader().alpha, row.from);
    Seconds(0.25);
    EXPECT_NEAR(Fader().alpha, 0.5f, 0.04f);
    EXPECT_TRUE(seen.empty());
    Seconds(0.3);
    EXPECT_EQ(Fader().alpha, row.to);
    EXPECT_FALSE(Fader().blocksRaycasts);
    EXPECT_EQ(seen, (std::vector<std::string>{"end"}));
  }
}

TEST_F(FadingTest, ANewFadeReplacesTheRunningOneAndAStillSpeedLandsAtOnce) {
  Fading::Instance()->DoFading(FadingMode::FadeIn, 1, 0);
  Seconds(0.3);
  Fading::Instance()->DoFading(FadingMode::FadeOut, 0, 0.2f);
  Seconds(0.1);
  // The second fade waits at its own start of 1, not at the 0.3 or so the first had reached, and
  // the replaced fade reports no end.
  EXPECT_EQ(Fader().alpha, 1);
  EXPECT_TRUE(Fader().blocksRaycasts);
  Seconds(0.2);
  EXPECT_EQ(Fader().alpha, 0);
  EXPECT_FALSE(Fader().blocksRaycasts);
  EXPECT_EQ(seen, (std::vector<std::string>{"end"}));
}

}  // namespace
}  // namespace freeroam_test
