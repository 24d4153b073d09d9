#include "app/level_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/world_view.h"
#include "engine/particles.h"
#include "engine/virtual_camera.h"
#include "game/freeroam/camera_manager.h"
#include "scenes/free_roam_scene.h"
#include "tests/game/freeroam/freeroam_fixture.h"

namespace {

using engine::Vec3;

class LevelViewTest : public freeroam_test::FreeRoamFixture {
 protected:
  app::SceneView See() {
    auto scene = view.See(world, engine::kCanvasSize);
    EXPECT_TRUE(scene.has_value());
    return scene.value_or(app::SceneView{});
  }
  engine::Camera& MainCamera() const {
    return *world.FindObject("mainCamera")->GetComponent<engine::Camera>();
  }
  engine::FreeLookCamera& Orbit() const {
    return *world.FindObject("freeLook")->GetComponent<engine::FreeLookCamera>();
  }
  // Whether an item of the list stands where the object is (level meshes are unscaled, so a
  // prop's item has its object's position).
  static bool Shows(const std::vector<app::DrawItem>& items, const engine::GameObject& object) {
    const Vec3 at = object.WorldPosition();
    return std::ranges::any_of(items, [&](const app::DrawItem& item) {
      return (item.model.TransformPoint({}) - at).Length() < 1e-3f;
    });
  }
  engine::GameObject& Named(const char* name) const { return *world.FindObject(name); }
  // Turns the orbit to look from the player along that heading, and lets the camera settle.
  void LookTowards(float headingDegrees) {
    Orbit().xAxis.value = headingDegrees;
    Seconds(0.5);
  }

  app::WorldView view;
};

TEST_F(LevelViewTest, TheCameraSeesTheGroundThePropsAndTheStableHandInTheLevelsLight) {
  const app::SceneView scene = See();
  ASSERT_EQ(scene.hands.size(), 1u);
  EXPECT_EQ(scene.hands[0].model, &Named("model"));
  EXPECT_EQ(scene.hands[0].pose.action, app::HandAction::Walk);
  // From the spawn the orbit looks north over the pond and its jetty to the north fence.
  EXPECT_TRUE(Shows(scene.opaque, Named("jetty")));
  EXPECT_TRUE(Shows(scene.opaque, Named("fenceNorth")));
  EXPECT_TRUE(Shows(scene.transparent, Named("pondWater")));
  EXPECT_FALSE(Shows(scene.opaque, Named("pondWater")));
  EXPECT_GT(scene.opaque.size(), 40u);
  EXPECT_FLOAT_EQ(scene.light.fogStart, scene.farPlane * app::LevelView::kFogStart);
  EXPECT_FLOAT_EQ(scene.light.fogEnd, scene.farPlane * app::LevelView::kFogEnd);
}

TEST_F(LevelViewTest, WhatLiesBehindTheCameraIsLeftOut) {
  LookTowards(0);
  const app::SceneView ahead = See();
  LookTowards(180);
  const app::SceneView behind = See();
  EXPECT_TRUE(Shows(ahead.opaque, Named("jetty")));
  EXPECT_FALSE(Shows(behind.opaque, Named("jetty")));
  EXPECT_GT(behind.culled, 0u);
}

TEST_F(LevelViewTest, TheCamerasLayersAndViewDistanceLeaveOutWhatItMustNotSee) {
  MainCamera().cullingMask &= ~engine::LayerBit(scenes::kFreeRoamPlayerLayer);
  EXPECT_TRUE(See().hands.empty());
  MainCamera().cullingMask &= ~engine::LayerBit(scenes::kFreeRoamWaterLayer);
  EXPECT_FALSE(Shows(See().transparent, Named("pondWater")));
  MainCamera().cullingMask = engine::kAllLayers;
  // From the camera behind the spawn the jetty's nearest part lies within 30 m; the north
  // fence's reach ends beyond 33 m.
  MainCamera().viewDistance = 31;
  const app::SceneView near = See();
  EXPECT_TRUE(Shows(near.opaque, Named("jetty")));
  EXPECT_FALSE(Shows(near.opaque, Named("fenceNorth")));
  EXPECT_FLOAT_EQ(near.farPlane, 31);
}

TEST_F(LevelViewTest, TheFieldOfViewIsTheOneTheBrainGivesTheCamera) {
  Orbit().fieldOfView = 38;
  Seconds(0.2);
  EXPECT_FLOAT_EQ(MainCamera().fieldOfView, 38);
  EXPECT_FLOAT_EQ(See().fieldOfView, 38 * engine::kDegToRad);
}

TEST_F(LevelViewTest, TheHandsLimbsMoveWithItsClipsAsItWalks) {
  In().SetAxis("Vertical", 1);
  Seconds(1);
  const app::HandPose first = See().hands.at(0).pose;
  Seconds(0.2);
  const app::HandPose later = See().hands.at(0).pose;
  EXPECT_GT(std::abs(first.leftLeg - later.leftLeg), 0.05f);
  EXPECT_NEAR(first.leftLeg, -first.rightLeg, 1e-4f) << "the legs swing in turn";
}

// Swimming in the pond: the hand in its swim pose, the ripples round it on the water, and every
// transparent item drawn from the farthest to the nearest.
TEST_F(LevelViewTest, ASwimmerLeavesRipplesAndTheWaterDrawsBackToFront) {
  PlaceAt({12, -1, 10});
  Seconds(1.5);
  ASSERT_TRUE(Anim().GetBool("Swim"));
  const auto& ripples = *Named("swimRipples").GetComponent<engine::ParticleSystem>();
  ASSERT_FALSE(ripples.particles().empty());
  const app::SceneView scene = See();
  EXPECT_EQ(scene.hands.at(0).pose.action, app::HandAction::Swim);
  // Standing still in the water, the swim clip still strokes.
  Seconds(0.3);
  EXPECT_GT(std::abs(See().hands.at(0).pose.leftArm - scene.hands.at(0).pose.leftArm), 0.05f);
  // Blob shadows and water make up the rest of the transparent items.
  EXPECT_GE(scene.transparent.size(), ripples.particles().size() + 1);
  EXPECT_TRUE(std::ranges::is_sorted(scene.transparent, std::greater<>(), &app::DrawItem::depth));
  for (const app::DrawItem& item : scene.transparent)
    EXPECT_NEAR(
        item.depth,
        scene.view.TransformPoint(item.model.TransformPoint(view.meshes().Get(item.mesh).centre)).z,
        1e-3f);
}

}  // namespace
