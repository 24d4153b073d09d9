#include "app/scene_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/mesh_library.h"
#include "engine/math.h"

namespace {

using engine::Vec3;

constexpr float kFieldOfView = 50;
constexpr float kAspect = 16.0f / 9;

class SceneViewTest : public testing::Test {
 protected:
  // From the origin looking along +Z, seeing from 0.1 to 100 units.
  app::SceneView View() const { return app::ViewFrom({}, {}, kFieldOfView, kAspect, 0.1f, 100); }
  app::DrawItem Cube(Vec3 at) const {
    app::DrawItem item;
    item.mesh = primitives.box;
    item.model = engine::Mat4::Translation(at);
    return item;
  }

  app::MeshLibrary meshes;
  app::Primitives primitives{meshes};
};

TEST_F(SceneViewTest, LeavesOutWhatTheCameraCannotSee) {
  app::SceneView scene = View();
  const float edge = 10 * std::tan(kFieldOfView / 2 * std::numbers::pi_v<float> / 180);
  struct Case {
    Vec3 at;
    bool seen;
  };
  const Case cases[] = {
      {{0, 0, 10}, true},                     // ahead
      {{0, 0, -10}, false},                   // behind
      {{0, 0, 140}, false},                   // past the far plane
      {{0, edge + 0.4f, 10}, true},           // its lower half pokes into the top of the view
      {{0, edge + 2, 10}, false},             // above the view
      {{edge * kAspect + 2, 0, 10}, false},   // right of the view
      {{-edge * kAspect - 2, 0, 10}, false},  // left of it
  };
  for (const Case& c : cases) {
    const size_t before = scene.opaque.size();
    scene.Add(meshes, Cube(c.at), false);
    EXPECT_EQ(scene.opaque.size() - before, c.seen ? 1u : 0u)
        << c.at.x << ", " << c.at.y << ", " << c.at.z;
  }
  EXPECT_EQ(scene.culled, 5u);
}

TEST_F(SceneViewTest, TheFieldOfViewSpansTheCanvasHeight) {
  const app::SceneView scene = View();
  const float half = kFieldOfView / 2 * std::numbers::pi_v<float> / 180;
  // A point on the top edge of the field of view lands on the top of clip space, and one on
  // the right edge at the aspect's share of it.
  const Vec3 top{0, 10 * std::tan(half), 10};
  const Vec3 right{10 * std::tan(half) * kAspect, 0, 10};
  const engine::Mat4 clip = scene.projection * scene.view;
  const auto project = [&](Vec3 p) {
    const float w = clip.at(3, 0) * p.x + clip.at(3, 1) * p.y + clip.at(3, 2) * p.z + clip.at(3, 3);
    return clip.TransformPoint(p) * (1 / w);
  };
  EXPECT_NEAR(project(top).y, 1, 1e-4);
  EXPECT_NEAR(project(right).x, 1, 1e-4);
  // Depth runs from the near plane to the far one.
  EXPECT_NEAR(project({0, 0, 0.1f}).z, -1, 1e-4);
  EXPECT_NEAR(project({0, 0, 100}).z, 1, 1e-4);
}

TEST_F(SceneViewTest, ACameraTurnedAndMovedSeesFromWhereItStands) {
  // Standing at x = 10 and turned a quarter to the left, the camera looks along -X.
  const app::SceneView scene =
      app::ViewFrom({10, 0, 0}, engine::Quat::AxisAngle({0, 1, 0}, -std::numbers::pi_v<float> / 2),
                    50, 1, 0.1f, 100);
  EXPECT_TRUE(scene.Sees({0, 0, 0}, 0.5f));
  EXPECT_FALSE(scene.Sees({20, 0, 0}, 0.5f));
  EXPECT_NEAR(scene.view.TransformPoint({0, 0, 0}).z, 10, 1e-4);
}

TEST_F(SceneViewTest, TransparentItemsComeFarToNearAndAFadedHorseStaysTogether) {
  app::SceneView scene = View();
  scene.Add(meshes, Cube({0, 0, 5}), true);
  scene.Add(meshes, Cube({0, 0, 30}), true);
  // Two parts of one faded horse at 12 units, whatever their own depths.
  for (const float z : {8.0f, 16.0f}) {
    app::DrawItem part = Cube({0, 0, z});
    part.group = 1;
    part.depth = 12;
    scene.Add(meshes, part, true);
  }
  scene.Add(meshes, Cube({0, 0, 12.5f}), true);
  scene.Finish();
  std::vector<float> depths;
  std::vector<uint32_t> groups;
  for (const app::DrawItem& item : scene.transparent) {
    depths.push_back(item.depth);
    groups.push_back(item.group);
  }
  EXPECT_EQ(depths, (std::vector<float>{30, 12.5f, 12, 12, 5}));
  EXPECT_EQ(groups, (std::vector<uint32_t>{0, 0, 1, 1, 0}));
}

}  // namespace
