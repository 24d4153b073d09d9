/*
 * Checks the navigation mesh built for the meadow and the routes found on it. Each route is asked
 * for between points on opposite sides of an obstacle, then its corners and the points sampled
 * along its legs are tested against that obstacle's rectangle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/navigation.h"
#include "tests/game/freeroam/freeroam_fixture.h"

namespace freeroam_test {
namespace {

// The meadow's pond (x 8 to 16, z 5 to 15) and its north fence (z 34, x -20 to 20, 0.15 thick).
struct Area {
  float x0, x1, z0, z1;
  // Height is ignored and the edges count as outside, so a route may touch the border.
  bool Holds(Vec3 p) const { return p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1; }
};
constexpr Area kPond{8, 16, 5, 15};
constexpr Area kFenceNorth{-20, 20, 34 - 0.075f, 34 + 0.075f};

class MeadowNavigationTest : public FreeRoamFixture {
 protected:
  // Every corner, and points every 10 cm between them.
  static std::vector<Vec3> Walked(const engine::NavMeshPath& path) {
    std::vector<Vec3> points;
    for (size_t i = 0; i + 1 < path.corners.size(); ++i)
      for (int k = 0; k <= 10 * static_cast<int>((path.corners[i + 1] - path.corners[i]).Length());
           ++k)
        points.push_back(engine::Lerp(
            path.corners[i], path.corners[i + 1],
            std::min(1.0f, static_cast<float>(k) /
                               (10 * (path.corners[i + 1] - path.corners[i]).Length()))));
    return points;
  }
};

TEST_F(MeadowNavigationTest, RoutesGoRoundTheFenceAndThePond) {
  struct Case {
    const char* what;
    Vec3 from, to;
    Area around;
  };
  // The straight lines would cross the obstacles: from z 37 to 31 through the fence at 34, and
  // from x 4 to 20 through the pond between 8 and 16.
  for (const Case& c : {Case{"fence", {0, 0, 37}, {0, 0, 31}, kFenceNorth},
                        Case{"pond", {4, 0, 10}, {20, 0, 10}, kPond}}) {
    const engine::NavMeshPath path = world.navigation().CalculatePath(c.from, c.to);
    ASSERT_EQ(path.status, engine::NavMeshPathStatus::kPathComplete) << c.what;
    ASSERT_GE(path.corners.size(), 3u) << c.what << ": not straight through";
    for (const Vec3& corner : path.corners) EXPECT_FALSE(c.around.Holds(corner)) << c.what;
    // A leg can cut across the area even when both its corners lie outside, so the points between
    // them are tested too.
    for (const Vec3& point : Walked(path)) ASSERT_FALSE(c.around.Holds(point)) << c.what;
  }
}

TEST_F(MeadowNavigationTest, TheMeshIsBuiltFromTheMeadowOnceItLoads) {
  const engine::NavMesh* mesh = world.navigation().mesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_GT(mesh->polygonCount(), 10);
  // The sample is taken at the pond's centre, 4 m from the nearest bank, so a search radius of 1
  // cannot reach the shore.
  EXPECT_FALSE(mesh->SamplePosition({12, 0, 10}, 1)) << "the pond is left out";
  EXPECT_TRUE(mesh->SamplePosition({-30, 0, -30}, 1));
}

}  // namespace
}  // namespace freeroam_test
