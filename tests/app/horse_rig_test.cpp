#include "app/horse_rig.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/mesh_library.h"

namespace {

using app::Gait;
using app::Hoof;

// Metres: a hoof carrying weight stands flat on the ground; one in the air clears it.
constexpr float kOnGround = 0.001f;
constexpr float kLifted = 0.05f;
constexpr int kSamples = 400;

struct Footfalls {
  Gait gait;
  // Hooves in the order they land from the start of a stride; a pair lands together.
  std::vector<std::vector<Hoof>> order;
};

class HorseRigTest : public testing::TestWithParam<Footfalls> {
 protected:
  std::array<float, 4> SoleHeights(Gait gait, float phase) const {
    const app::PosedHorse posed = rig.Pose({gait, phase, 0, true, true});
    std::array<float, 4> heights{};
    for (size_t i = 0; i < 4; ++i) heights[i] = posed.soles[i].y;
    return heights;
  }

  app::MeshLibrary meshes;
  app::HorseRig rig{meshes};
};

// Each hoof carries weight flat on the ground for part of the stride and is lifted clear for
// the rest, and they land in the gait's order.
TEST_P(HorseRigTest, HoovesTouchTheGroundInTurn) {
  const Footfalls& expected = GetParam();
  std::array<float, 4> lowest{1, 1, 1, 1};
  std::array<float, 4> highest{};
  std::array<bool, 4> down{};
  std::vector<std::vector<Hoof>> landings;
  // Starts a stride early so that the hooves already on the ground are known.
  for (int step = -kSamples; step < kSamples; ++step) {
    const std::array<float, 4> heights =
        SoleHeights(expected.gait, static_cast<float>(step) / kSamples);
    std::vector<Hoof> landed;
    for (size_t i = 0; i < 4; ++i) {
      const bool nowDown = heights[i] < kOnGround;
      if (nowDown && !down[i] && step >= 0) landed.push_back(static_cast<Hoof>(i));
      down[i] = nowDown;
      if (step >= 0) {
        lowest[i] = std::min(lowest[i], heights[i]);
        highest[i] = std::max(highest[i], heights[i]);
      }
    }
    if (!landed.empty()) landings.push_back(landed);
  }
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_GT(lowest[i], -kOnGround) << "hoof " << i << " sinks into the ground";
    EXPECT_LT(lowest[i], kOnGround) << "hoof " << i << " never carries weight";
    EXPECT_GT(highest[i], kLifted) << "hoof " << i << " never lifts";
  }
  EXPECT_EQ(landings, expected.order);
}

INSTANTIATE_TEST_SUITE_P(
    Gaits, HorseRigTest,
    testing::Values(
        Footfalls{Gait::Walk,
                  {{Hoof::LeftHind}, {Hoof::LeftFore}, {Hoof::RightHind}, {Hoof::RightFore}}},
        Footfalls{Gait::Trot,
                  {{Hoof::LeftFore, Hoof::RightHind}, {Hoof::RightFore, Hoof::LeftHind}}},
        Footfalls{Gait::Canter,
                  {{Hoof::RightHind}, {Hoof::RightFore, Hoof::LeftHind}, {Hoof::LeftFore}}},
        Footfalls{Gait::Gallop,
                  {{Hoof::RightHind}, {Hoof::LeftHind}, {Hoof::RightFore}, {Hoof::LeftFore}}}));

TEST(HorseStanding, KeepsAllFourHoovesOnTheGroundWhileItMoves) {
  app::MeshLibrary meshes;
  const app::HorseRig rig(meshes);
  for (const float seconds : {0.0f, 0.7f, 3.1f, 12.5f}) {
    const app::PosedHorse posed = rig.Pose({Gait::Stand, 0, seconds, true, false});
    for (const auto& sole : posed.soles) EXPECT_NEAR(sole.y, 0, kOnGround);
  }
  // The head, neck and tail move while it stands.
  const auto first = rig.Pose({Gait::Stand, 0, 0, true, false});
  const auto later = rig.Pose({Gait::Stand, 0, 1.5f, true, false});
  EXPECT_NE(first.parts[1].transform.m, later.parts[1].transform.m);
}

TEST(HorseRigParts, AJockeyAndATailAddTheirParts) {
  app::MeshLibrary meshes;
  const app::HorseRig rig(meshes);
  const size_t bare = rig.Pose({Gait::Gallop, 0.3f, 0, false, false}).parts.size();
  const size_t tailed = rig.Pose({Gait::Gallop, 0.3f, 0, true, false}).parts.size();
  const size_t ridden = rig.Pose({Gait::Gallop, 0.3f, 0, true, true}).parts.size();
  EXPECT_EQ(tailed, bare + 1);
  EXPECT_GT(ridden, tailed);
}

TEST(GaitForSpeed, FollowsTheSpeed) {
  struct Case {
    float metresPerSecond;
    Gait gait;
  };
  for (const Case& c : {Case{0, Gait::Stand}, Case{1.5f, Gait::Walk}, Case{3.5f, Gait::Trot},
                        Case{7, Gait::Canter}, Case{16, Gait::Gallop}})
    EXPECT_EQ(app::GaitForSpeed(c.metresPerSecond), c.gait) << c.metresPerSecond;
  // Faster in one gait means more strides a second.
  EXPECT_GT(app::StrideFrequency(Gait::Gallop, 18), app::StrideFrequency(Gait::Gallop, 12));
  EXPECT_EQ(app::StrideFrequency(Gait::Stand, 0), 0);
}

}  // namespace
