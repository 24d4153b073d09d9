#include "engine/math.h"

#include <gtest/gtest.h>

namespace {

using engine::Quat;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MathTest, EulerDegreesGiveTheAnglesBackInZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {{{0, 0, 0}, {0, 0, 0}},
                        {{30, 0, 0}, {30, 0, 0}},
                        {{-20, 0, 0}, {340, 0, 0}},
                        {{10, 90, 0}, {10, 90, 0}},
                        {{-15, -45, 5}, {345, 315, 5}}};
  for (const Case& c : cases)
    ExpectNear(engine::EulerDegrees(Quat::Euler(c.in.x, c.in.y, c.in.z)), c.out, 1e-2f);
}

TEST(MathTest, InverseSlerpFromToAndLookRotation) {
  const Quat turn = Quat::Euler(20, 70, 0);
  ExpectNear((engine::Inverse(turn) * turn).Rotate({0, 0, 1}), {0, 0, 1});
  const Quat half = engine::Slerp(Quat{}, Quat::AxisAngle({0, 1, 0}, engine::kPi / 2), 0.5f);
  ExpectNear(half.Rotate({0, 0, 1}), engine::Normalized({1, 0, 1}));
  ExpectNear(engine::FromToRotation({0, 1, 0}, {1, 0, 0}).Rotate({0, 1, 0}), {1, 0, 0});
  ExpectNear(engine::FromToRotation({0, 0, 1}, {0, 0, -1}).Rotate({0, 0, 1}), {0, 0, -1});
  ExpectNear(engine::LookRotation({1, 0, 0}).Rotate({0, 0, 1}), {1, 0, 0});
  ExpectNear(engine::LookRotation({1, 0, 0}).Rotate({0, 1, 0}), {0, 1, 0});
}

TEST(MathTest, MoveTowardsLandsExactlyAndViewMatrixPutsTheEyeAtTheOrigin) {
  EXPECT_EQ(engine::MoveTowards(0.95f, 1, 0.1f), 1);
  EXPECT_FLOAT_EQ(engine::MoveTowards(0.5f, 0, 0.1f), 0.4f);
  const engine::Mat4 view = engine::Mat4::ViewFrom({1, 2, 3}, Quat::Euler(0, 90, 0));
  ExpectNear(view.TransformPoint({1, 2, 3}), {0, 0, 0});
  // Looking down +X, a point ahead lies on the view's +Z, and the eye's right (world -Z) on
  // its +X.
  ExpectNear(view.TransformPoint({3, 2, 3}), {0, 0, 2});
  ExpectNear(view.TransformPoint({1, 2, 2}), {1, 0, 0});
  EXPECT_EQ(engine::WrapDegrees180(270), -90);
  EXPECT_EQ(engine::WrapDegrees180(180), 180);
}

}  // namespace
