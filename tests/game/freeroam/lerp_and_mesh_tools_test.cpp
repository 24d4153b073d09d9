/*
 * Tests two unrelated sets of helpers in a bare world: the component that pulls an object towards
 * a target, and the tools that set up a skinned mesh or bake it into a static one. The pull works
 * over time, so its tests step frames between setting it up and checking it. The mesh tools act at
 * once when called, so theirs step none.
 */
#include <gtest/gtest.h>

#include "engine/skinned_mesh.h"
#include "engine/world.h"
#include "game/freeroam/lerp_object_simple.h"
#include "game/freeroam/skin_mesh_tools.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using furlong::freeroam::LerpObjectSimple;

class LerpAndMeshToolsTest : public testing_support::SceneFixture {};

TEST_F(LerpAndMeshToolsTest, TheSmoothPullSettlesOnTheTargetWithItsOffsets) {
  GameObject& saddle = world.CreateObject("saddle");
  saddle.localPosition = {4, 1, -2};
  saddle.localRotation = engine::Quat::Euler(0, 90, 0);
  GameObject& rider = world.CreateObject("rider");
  auto& pull = rider.AddComponent<LerpObjectSimple>();
  pull.target = &saddle;
  pull.PositionOffset = {0, 0.5f, 0};
  pull.RotationOffset = {0, 0, 10};
  Frames(3);
  EXPECT_TRUE(pull.LerpPosition);
  EXPECT_GT(pull.speed, 0);
  EXPECT_LT(pull.speed, 1000) << "ramping up over the first second";
  Seconds(2);
  EXPECT_EQ(pull.speed, 1000);
  const engine::Quat expected = saddle.localRotation * engine::Quat::Euler(0, 0, 10);
  // A quaternion and its negative are the same rotation, so the dot product may come out as 1 or
  // -1.
  EXPECT_NEAR(std::abs(engine::Dot(rider.WorldRotation(), expected)), 1, 1e-5f);
  // The offset is turned by the rider's settled rotation, including the 10 degree roll, so it adds
  // 0.5 * cos 10 = 0.492 to the height and the rider ends at y = 1.492, not 1.5.
  const Vec3 goal = Vec3{4, 1, -2} + rider.WorldRotation().Rotate({0, 0.5f, 0});
  EXPECT_LT((rider.WorldPosition() - goal).Length(), 1e-3f);

  pull.SetEnabled(false);
  EXPECT_FALSE(pull.LerpPosition);
}

TEST_F(LerpAndMeshToolsTest, StoppingPutsTheObjectBackUnderItsParent) {
  GameObject& stall = world.CreateObject("stall");
  GameObject& hand = world.CreateObject("hand");
  GameObject& bucket = world.CreateObject("bucket", &stall);
  auto& pull = bucket.AddComponent<LerpObjectSimple>();
  pull.MakeChild = true;
  pull.target = &hand;
  // The pull needs this frame to note the stall as the parent. Moving the bucket under the hand
  // afterwards must not replace that note, or stopping would leave the bucket in the hand.
  Frames(1);
  EXPECT_EQ(pull.currentParent, &stall);
  bucket.SetParent(&hand);
  Frames(2);
  pull.StartLerp(false);
  EXPECT_EQ(bucket.parent(), &stall);
  EXPECT_FALSE(pull.LerpPosition);
  EXPECT_EQ(pull.PositionLerpTimer, 0);
  EXPECT_EQ(pull.speed, 0);
}

class SkinnedFigure : public LerpAndMeshToolsTest {
 protected:
  void SetUp() override {
    figure.localPosition = {2, 0, 3};
    figure.localRotation = engine::Quat::Euler(0, 45, 0);
    skin.mesh = "stable_hand";
    skin.sharedMaterials = {std::make_shared<engine::Material>()};
  }
  // Members are built in the order they are declared, before SetUp runs. The figure must come
  // first, then the hips under it and the head under them.
  GameObject& figure = world.CreateObject("figure");
  GameObject& hips = world.CreateObject("Hips", &figure);
  GameObject& head = world.CreateObject("Head", &hips);
  engine::SkinnedMeshRenderer& skin = figure.AddComponent<engine::SkinnedMeshRenderer>();
};

TEST_F(SkinnedFigure, TheSetterAssignsTheBonesAndLogsThem) {
  auto& setter = figure.AddComponent<furlong::freeroam::SkinMeshSetter>();
  setter.m_SkinMeshRendrer = &skin;
  setter.Bones = {&hips, &head};
  setter.RootBone = &hips;
  setter.Set();
  EXPECT_EQ(skin.bones.size(), 2u);
  EXPECT_EQ(skin.rootBone, &hips);
  // Clearing the log leaves just the lines of Bone(): the number of bones, then one name for each
  // in list order.
  log.Clear();
  setter.Bone();
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(log.Lines()[0].text, "2");
  EXPECT_EQ(log.Lines()[1].text, "Hips");
  EXPECT_EQ(log.Lines()[2].text, "Head");
}

TEST_F(SkinnedFigure, ConvertingBakesTheFigureIntoAStaticObjectAndRemovesItself) {
  skin.bones = {&hips, &head};
  head.localPosition = {0, 0.6f, 0};
  auto& convert = figure.AddComponent<furlong::freeroam::SkinMeshToMesh>();
  convert.skinmesh = &skin;
  // The converter removes itself from the figure in this call, so `convert` must not be used after
  // it.
  convert.Convert();
  GameObject* baked = world.FindObject("SkinMeshToMesh");
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(baked->WorldPosition(), figure.WorldPosition());
  EXPECT_NEAR(std::abs(engine::Dot(baked->WorldRotation(), figure.WorldRotation())), 1, 1e-6f);
  const auto* renderer = baked->GetComponent<engine::Renderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->mesh, "stable_hand");
  // The materials are held by shared pointers, so equality means the baked object uses the same
  // materials and not copies.
  EXPECT_EQ(renderer->sharedMaterials, skin.sharedMaterials);
  const auto* filter = baked->GetComponent<engine::MeshFilter>();
  ASSERT_TRUE(filter && filter->sharedMesh);
  ASSERT_EQ(filter->sharedMesh->bones.size(), 2u);
  // The baked bones keep the order of `skin.bones`, so index 1 is the head, 0.6 above the hips.
  EXPECT_NEAR(filter->sharedMesh->bones[1].position.y, 0.6f, 1e-5f);
  EXPECT_EQ(figure.GetComponent<furlong::freeroam::SkinMeshToMesh>(), nullptr);
}

}  // namespace
