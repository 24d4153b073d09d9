#include "engine/path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/engine/world_fixture.h"

namespace {

using engine::DollyCart;
using engine::Path;
using engine::Quat;
using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << where;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << where;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << where;
}

class PathTest : public WorldTest {
 protected:
  Path& MakePath(std::vector<Vec3> waypoints, bool looped) {
    auto& path = world.CreateObject("path").AddComponent<Path>();
    path.SetWaypoints(std::move(waypoints), looped);
    return path;
  }
};

struct Shape {
  const char* name;
  std::vector<Vec3> waypoints;
  bool looped;
};

const std::vector<Shape> kShapes = {
    {"square loop", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true},
    {"open zigzag", {{0, 0, 0}, {4, 0, 3}, {8, 0, -3}, {12, 1, 3}, {16, 0, 0}}, false},
    {"uneven straight", {{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, false},
    {"uneven oval loop", {{0, 0, 0}, {2, 0, 0}, {30, 0, 0}, {30, 0, 8}, {0, 0, 8}}, true},
};

float PolylineLength(const Shape& shape) {
  float length = 0;
  const size_t n = shape.waypoints.size();
  for (size_t i = 0; i + 1 < n; ++i)
    length += (shape.waypoints[i + 1] - shape.waypoints[i]).Length();
  if (shape.looped) length += (shape.waypoints.front() - shape.waypoints.back()).Length();
  return length;
}

TEST_F(PathTest, PassesThroughEveryWaypointInOrder) {
  for (const Shape& shape : kShapes) {
    const Path& path = MakePath(shape.waypoints, shape.looped);
    float previous = -1;
    for (size_t i = 0; i < shape.waypoints.size(); ++i) {
      const float at = path.WaypointDistance(i);
      EXPECT_GT(at, previous) << shape.name << " waypoint " << i;
      previous = at;
      ExpectNear(path.EvaluatePosition(at), shape.waypoints[i], 1e-3f,
                 std::string(shape.name) + " waypoint " + std::to_string(i));
    }
    // A curve through the waypoints is never shorter than the straight lines between them.
    EXPECT_GE(path.PathLength(), PolylineLength(shape) - 1e-3f) << shape.name;
    EXPECT_LT(path.PathLength(), PolylineLength(shape) * 1.3f) << shape.name;
  }
}

// Equal steps of distance are equal steps along the curve, forwards, and the nearest-point
// query turns a position back into its distance.
TEST_F(PathTest, DistanceIsArcLengthAndMovesForward) {
  constexpr int kSteps = 400;
  for (const Shape& shape : kShapes) {
    const Path& path = MakePath(shape.waypoints, shape.looped);
    const float length = path.PathLength();
    const float step = length / kSteps;
    for (int k = 0; k < kSteps; ++k) {
      const float s = step * static_cast<float>(k);
      const std::string where = std::string(shape.name) + " at " + std::to_string(s);
      const Vec3 here = path.EvaluatePosition(s);
      const Vec3 ahead = path.EvaluatePosition(s + step);
      EXPECT_NEAR((ahead - here).Length(), step, step * 0.005f) << where;
      const Vec3 tangent = path.EvaluateTangent(s);
      EXPECT_NEAR(tangent.Length(), 1.0f, 1e-4f) << where;
      EXPECT_GT(engine::Dot(tangent, ahead - here), 0.9f * step) << where;
      const float found = path.FindClosestDistance(here);
      const float apart = std::abs(found - s);
      EXPECT_LT(shape.looped ? std::min(apart, length - apart) : apart, 1e-2f) << where;
    }
  }
}

TEST_F(PathTest, LoopedDistancesWrapAndOpenOnesStopAtTheEnds) {
  const Path& loop = MakePath(kShapes[0].waypoints, true);
  const Path& open = MakePath(kShapes[1].waypoints, false);
  const float loopLength = loop.PathLength(), openLength = open.PathLength();
  struct Case {
    const Path& path;
    float distance;
    float expected;
  };
  const Case cases[] = {
      {loop, loopLength + 3, 3},
      {loop, -3, loopLength - 3},
      {loop, loopLength, 0},
      {loop, 2 * loopLength + 1, 1},
      {open, openLength + 3, openLength},
      {open, -3, 0},
      {open, 5, 5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.path.StandardizeDistance(c.distance), c.expected, 1e-3f) << c.distance;
    ExpectNear(c.path.EvaluatePosition(c.distance), c.path.EvaluatePosition(c.expected), 1e-3f,
               std::to_string(c.distance));
  }
  ExpectNear(open.EvaluatePosition(openLength + 3), kShapes[1].waypoints.back(), 1e-3f, "end");
}

TEST_F(PathTest, FollowsItsObjectsPlaceAndTurn) {
  Path& path = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
  path.gameObject().localPosition = {0, 2, 100};
  path.gameObject().localRotation = Quat::AxisAngle({0, 1, 0}, -std::numbers::pi_v<float> / 2);
  // Turned a quarter about Y, local +X points along world +Z.
  ExpectNear(path.EvaluatePosition(4), {0, 2, 104}, 1e-4f, "position");
  ExpectNear(path.EvaluateTangent(4), {0, 0, 1}, 1e-4f, "tangent");
  EXPECT_NEAR(path.FindClosestDistance({3, 7, 106}), 6, 1e-4f);
}

TEST_F(PathTest, OrientationLooksAlongThePathWithUpKeptUp) {
  const Path& path = MakePath(kShapes[1].waypoints, false);
  for (float s = 0; s < path.PathLength(); s += 0.5f) {
    const Quat facing = path.EvaluateOrientation(s);
    const std::string where = "at " + std::to_string(s);
    ExpectNear(facing.Rotate({0, 0, 1}), path.EvaluateTangent(s), 1e-4f, where);
    EXPECT_NEAR(facing.Rotate({1, 0, 0}).y, 0, 1e-4f) << where;
    EXPECT_GT(facing.Rotate({0, 1, 0}).y, 0.9f) << where;
  }
}

class DollyCartTest : public PathTest {
 protected:
  DollyCart& MakeCart(Path& path, float speed) {
    auto& cart = world.CreateObject("cart").AddComponent<DollyCart>();
    cart.path = &path;
    cart.speed = speed;
    return cart;
  }
};

TEST_F(DollyCartTest, MovesSpeedTimesGameTimeAndCarriesItsObject) {
  Path& path = MakePath({{0, 0, 0}, {100, 0, 0}}, false);
  DollyCart& cart = MakeCart(path, 2);
  Seconds(1);
  EXPECT_NEAR(cart.position, 2, 1e-4f);
  const engine::GameObject& object = cart.gameObject();
  ExpectNear(object.WorldPosition(), {2, 0, 0}, 1e-4f, "position");
  ExpectNear(object.WorldRotation().Rotate({0, 0, 1}), {1, 0, 0}, 1e-4f, "facing");

  world.clock().timeScale = 0.5;
  Seconds(1);
  EXPECT_NEAR(cart.position, 3, 1e-4f);

  world.clock().timeScale = 0;
  Seconds(1);
  EXPECT_NEAR(cart.position, 3, 1e-4f);
  ExpectNear(object.WorldPosition(), {3, 0, 0}, 1e-4f, "stopped");
}

TEST_F(DollyCartTest, WrapsOnALoopAndStopsAtTheEndOfAnOpenPath) {
  Path& loop = MakePath(kShapes[0].waypoints, true);
  Path& open = MakePath({{0, 0, 0}, {3, 0, 0}}, false);
  DollyCart& lapper = MakeCart(loop, loop.PathLength() / 2);
  DollyCart& stopper = MakeCart(open, 2);
  Seconds(2.5);
  EXPECT_NEAR(lapper.position, loop.PathLength() / 4, 1e-2f);
  ExpectNear(lapper.gameObject().WorldPosition(), loop.EvaluatePosition(lapper.position), 1e-4f,
             "lapper");
  EXPECT_FLOAT_EQ(stopper.position, open.PathLength());
  ExpectNear(stopper.gameObject().WorldPosition(), {3, 0, 0}, 1e-4f, "stopper");
}

TEST_F(DollyCartTest, PlacesAChildObjectInWorldSpace) {
  Path& path = MakePath({{0, 0, 0}, {0, 0, 50}}, false);
  auto& holder = world.CreateObject("holder");
  holder.localPosition = {5, 0, 0};
  holder.localRotation = Quat::AxisAngle({0, 1, 0}, 1.0f);
  holder.localScale = {2, 2, 2};
  auto& cart = world.CreateObject("cart", &holder).AddComponent<DollyCart>();
  cart.path = &path;
  cart.speed = 10;
  Seconds(1);
  ExpectNear(cart.gameObject().WorldPosition(), {0, 0, 10}, 1e-4f, "position");
  ExpectNear(cart.gameObject().WorldRotation().Rotate({0, 0, 1}), {0, 0, 1}, 1e-4f, "facing");
}

TEST_F(DollyCartTest, StandsAtItsStartPositionBeforeTheFirstStep) {
  Path& path = MakePath({{0, 0, 0}, {10, 0, 0}}, false);
  DollyCart& cart = MakeCart(path, 1);
  cart.position = 4;
  world.Frame(0.001);
  ExpectNear(cart.gameObject().WorldPosition(), {4, 0, 0}, 1e-4f, "start");
}

}  // namespace
