/*
 * Checks the values that gradients, lines, particles, sounds and baked meshes compute, without
 * drawing or playing anything. Most tests set fields on a component and call one query on it. The
 * particle test also advances the world clock, because movement and expiry happen as frames run.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/line_renderer.h"
#include "engine/particles.h"
#include "engine/skinned_mesh.h"
#include "engine/world.h"
#include "tests/engine/world_fixture.h"

namespace {

using engine::Vec3;

class RenderExtrasTest : public WorldTest {};

// With no keys the gradient is opaque white. Colour and alpha keys blend separately: time 0.4 is
// halfway between the colour keys at 0.2 and 0.6, giving half red and half blue, while alpha has
// run from 1 down to 0.6. Times 0 and 1 lie outside the colour keys and take the nearest one.
TEST_F(RenderExtrasTest, AGradientBlendsItsKeysAndHoldsBeyondThem) {
  engine::Gradient gradient;
  EXPECT_EQ(gradient.Evaluate(0.3f), (engine::Color{1, 1, 1, 1}));
  gradient.colorKeys = {{{1, 0, 0, 1}, 0.2f}, {{0, 0, 1, 1}, 0.6f}};
  gradient.alphaKeys = {{1, 0}, {0, 1}};
  struct Case {
    float time;
    engine::Color expected;
  };
  for (const Case c : {Case{0, {1, 0, 0, 1}}, Case{0.4f, {0.5f, 0, 0.5f, 0.6f}},
                       Case{0.6f, {0, 0, 1, 0.4f}}, Case{1, {0, 0, 1, 0}}}) {
    const engine::Color got = gradient.Evaluate(c.time);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.time;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.time;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.time;
  }
}

TEST_F(RenderExtrasTest, ALineReadsItsOpacityFromItsMaterialAndTapersItsWidth) {
  auto& line = world.CreateObject("line").AddComponent<engine::LineRenderer>();
  line.startWidth = 1;
  line.endWidth = 0.5f;
  EXPECT_EQ(line.WidthAt(0.5f), 0.75f);
  EXPECT_EQ(line.Alpha(), 1) << "no material";
  auto material = std::make_shared<engine::Material>();
  line.sharedMaterials = {material};
  EXPECT_EQ(line.Alpha(), 1) << "no _Alpha yet";
  // Set after the material was assigned, which shows that the line reads its shared material at
  // each call and keeps no copy of the opacity.
  material->SetFloat(engine::kAlphaProperty, 0.25f);
  EXPECT_EQ(line.Alpha(), 0.25f);
}

TEST_F(RenderExtrasTest, ParticlesEmittedAtAPoseLiveTheirLifetimeAndAreCounted) {
  auto& system = world.CreateObject("dust").AddComponent<engine::ParticleSystem>();
  system.lifetime = 0.5f;
  system.startSpeed = 0;
  system.riseSpeed = 1;
  system.maxParticles = 4;
  const engine::Quat turn = engine::Quat::Euler(0, 90, 0);
  system.Emit(3, {5, 0, 5}, turn);
  ASSERT_EQ(system.particles().size(), 3u);
  EXPECT_EQ(system.particles()[0].position, (Vec3{5, 0, 5}));
  EXPECT_EQ(system.particles()[0].rotation, turn);
  // Three more on top of three exceeds the cap of 4, so the two oldest are dropped. The emitted
  // count still reaches 6, as it counts particles released and not those alive.
  system.Emit(3);
  EXPECT_EQ(system.particles().size(), 4u) << "the oldest go past the cap";
  EXPECT_EQ(system.emittedCount(), 6);
  Seconds(0.25);
  EXPECT_NEAR(system.particles().back().position.y, 0.25f, 0.02f);
  // Total age is now about 0.55 seconds, past the lifetime of 0.5.
  Seconds(0.3);
  EXPECT_TRUE(system.particles().empty());
  EXPECT_FALSE(system.isPlaying());
}

// Full volume holds up to minDistance, then gain is minDistance over distance, so 2 / 8 gives
// 0.25, and beyond maxDistance it is 0. The spatial blend mixes that with a constant 1: at 0.5 the
// result is halfway between 1 and 0.25, or 0.625.
TEST_F(RenderExtrasTest, APlacedSoundFallsOffWithDistanceAndA2DOneDoesNot) {
  auto& source = world.CreateObject("hoof").AddComponent<engine::AudioSource>();
  source.minDistance = 2;
  source.maxDistance = 20;
  struct Case {
    float blend, distance, gain;
  };
  for (const Case c :
       {Case{0, 10, 1}, Case{1, 1, 1}, Case{1, 8, 0.25f}, Case{1, 25, 0}, Case{0.5f, 8, 0.625f}}) {
    source.spatialBlend = c.blend;
    EXPECT_NEAR(source.SpatialGain({c.distance, 0, 0}), c.gain, 1e-5f)
        << c.blend << " at " << c.distance;
  }
}

// The figure is moved and turned so that world and local positions differ. The arm's world z is
// about 0, and only a position taken relative to the renderer gives the expected 2.
TEST_F(RenderExtrasTest, ABakedMeshFreezesTheBonesInTheRenderersFrame) {
  engine::GameObject& figure = world.CreateObject("figure");
  figure.localPosition = {10, 0, 0};
  figure.localRotation = engine::Quat::Euler(0, 90, 0);
  engine::GameObject& arm = world.CreateObject("arm", &figure);
  arm.localPosition = {0, 1, 2};
  auto& skin = figure.AddComponent<engine::SkinnedMeshRenderer>();
  skin.mesh = "stable_hand";
  skin.bones = {&arm};
  skin.rootBone = &figure;
  const engine::Mesh baked = skin.BakeMesh();
  EXPECT_EQ(baked.sourceMesh, "stable_hand");
  ASSERT_EQ(baked.bones.size(), 1u);
  EXPECT_EQ(baked.bones[0].bone, "arm");
  EXPECT_NEAR(baked.bones[0].position.z, 2, 1e-5f);
  EXPECT_NEAR(baked.bones[0].position.y, 1, 1e-5f);
  arm.localPosition = {0, 3, 0};
  EXPECT_NEAR(baked.bones[0].position.y, 1, 1e-5f) << "a bake does not follow the pose";
}

}  // namespace
