/*
 * Checks the horse that walks after the player: how it keeps its distance, how its navigation
 * agent is held to it, and which coat it wears. The movement tests drive the player through the
 * input axis or displace objects by hand, step the world, and then compare positions. The coat
 * tests read what was chosen while the scene loaded, so a change to the stable needs another load
 * before it shows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav_mesh_agent.h"
#include "engine/skinned_mesh.h"
#include "game/freeroam/ai_controller.h"
#include "game/freeroam/follower_coat.h"
#include "game/roster/horse_material_changes.h"
#include "tests/game/freeroam/freeroam_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::AS::AIController;

class FollowerTest : public FreeRoamFixture {
 protected:
  engine::GameObject& Horse() const { return *world.FindObject("followerHorse"); }
  AIController& Follower() const { return *Horse().GetComponent<AIController>(); }
  engine::NavMeshAgent& Agent() const { return *Follower().agent; }
  furlong::freeroam::CharacterController& Walker() const {
    return *Horse().GetComponent<furlong::freeroam::CharacterController>();
  }
  float Gap() const { return (Horse().WorldPosition() - Player().WorldPosition()).Length(); }
  // The axis is released without another step, so the player begins to stop only in the frames the
  // caller runs next.
  void Walk(float seconds) {
    In().SetAxis("Vertical", 1);
    Seconds(seconds);
    In().SetAxis("Vertical", 0);
  }
};

TEST_F(FollowerTest, TheHorseStandsStillNearTheStoppedPlayerAndWalksOnWhenTheyLeave) {
  ASSERT_EQ(Follower().target, &Player()) << "the player, once the game manager exists";
  Walk(4);
  Seconds(2);
  // The follower's stopping distance ships as 2, which leaves 0.3 m for overshoot.
  EXPECT_LE(Gap(), 2.3f);
  const Vec3 standing = Horse().WorldPosition();
  Seconds(1);
  EXPECT_TRUE(Follower().Arrived());
  EXPECT_EQ(Walker().m_ForwardAmount, 0) << "a zero move";
  EXPECT_LT((Horse().WorldPosition() - standing).Length(), 0.01f);

  Walk(2);
  EXPECT_FALSE(Follower().Arrived());
  EXPECT_GT((Horse().WorldPosition() - standing).Length(), 1.5f) << "walking again";
  Seconds(2);
  EXPECT_LE(Gap(), 2.3f);
}

// Both corrections bring the agent back over the horse, so only its height tells them apart: a
// small stray ends level with the raised horse, a large one ends well below it.
TEST_F(FollowerTest, TheAgentIsTeleportedBackWhenItStrayedMoreThanHalfAMetre) {
  Seconds(1);
  // The horse held a metre up, so a teleport (onto the mesh below) tells itself from a plain
  // move (to the horse).
  Horse().GetComponent<engine::Rigidbody>()->useGravity = false;
  Horse().SetWorldPosition(Horse().WorldPosition() + Vec3{0, 1, 0});
  engine::GameObject& agent = Agent().gameObject();
  // Puts the agent at an offset from the horse, runs two frames and returns the offset that is
  // left, measured from where the horse is by then.
  const auto strayBy = [&](Vec3 offset) {
    agent.SetWorldPosition(Horse().WorldPosition() + offset);
    Frames(2);
    return agent.WorldPosition() - Horse().WorldPosition();
  };
  // This offset is about 0.36 m long (the root of 0.09 + 0.04), under the limit of 0.5; the later
  // one of 3 m is well over it.
  const Vec3 set = strayBy({0.3f, 0, 0.2f});
  EXPECT_NEAR(set.y, 0, 0.01f) << "within 0.5: put on the horse";
  EXPECT_LT(std::hypot(set.x, set.z), 0.1f);
  const Vec3 teleported = strayBy({3, 0, 0});
  EXPECT_LT(teleported.y, -0.6f) << "beyond 0.5: warped onto the mesh under the horse";
  EXPECT_LT(std::hypot(teleported.x, teleported.z), 0.1f);
}

TEST_F(FollowerTest, AFollowerWithoutAnAgentLogsOnceAndStandsStill) {
  engine::GameObject& lone = world.ActiveScene()->CreateObject("loneHorse");
  lone.localPosition = {kFlatLane, 0, kLaneStart};
  auto& follower = lone.AddComponent<AIController>();
  Seconds(1);
  EXPECT_EQ(follower.agent, nullptr);
  EXPECT_EQ(follower.target, &Player());
  // The lines are counted, not just searched, because one second is some 60 frames and an error
  // repeated in each would pass a plain search.
  int errors = 0;
  for (const auto& line : log.Lines())
    errors += line.text.find("loneHorse has no navigation agent") != std::string::npos;
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(lone.WorldPosition(), (Vec3{kFlatLane, 0, kLaneStart}));
  EXPECT_FALSE(follower.Arrived());
}

// A global angle gives (sin, 0, cos) of itself, so 0 is +z and 90 is +x. A local one has the
// horse's yaw of 90 added first: 90 becomes 180, which points to -z, and -90 becomes 0, which
// points to +z.
TEST_F(FollowerTest, DirFromAngelOverGlobalAndLocalAngles) {
  Horse().SetWorldRotation(engine::Quat::Euler(0, 90, 0));
  struct Case {
    float angle;
    bool global;
    Vec3 expected;
  };
  const Case cases[] = {
      {0, true, {0, 0, 1}},
      {90, true, {1, 0, 0}},
      {180, true, {0, 0, -1}},
      {-90, true, {-1, 0, 0}},
      {45, true, {0.7071f, 0, 0.7071f}},
      {0, false, {1, 0, 0}},
      {90, false, {0, 0, -1}},
      {-90, false, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    const Vec3 got = Follower().DirFromAngel(c.angle, c.global);
    EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.angle << (c.global ? " global" : " local");
    EXPECT_EQ(got.y, 0);
    EXPECT_NEAR(got.z, c.expected.z, 1e-4f) << c.angle << (c.global ? " global" : " local");
  }
}

// With no horse owned, the coat falls back to a foal drawn at 0.7 of the size that the stable's
// horse gets in the next test.
TEST_F(FollowerTest, AnEmptyStableSendsTheFoalFromContent) {
  const auto& coat = *Horse().GetComponent<furlong::freeroam::FollowerCoat>();
  ASSERT_TRUE(coat.dressed());
  EXPECT_TRUE(coat.wearsFoal());
  EXPECT_EQ(coat.horse().horseName, "Clover");
  EXPECT_NEAR(coat.model->gameObject().localScale.x, 0.7f, 1e-6f);
}

TEST_F(FollowerTest, ThePlayersFirstStableHorseFollowsInItsCoat) {
  Own({testing_support::HorseRecord("Bramble", {.texture1 = 3, .texture2 = 7}),
       testing_support::HorseRecord("Second", {.texture1 = 1, .texture2 = 1})});
  // SetUp has already built the scene with an empty stable, so it is loaded again for the follower
  // to be dressed from the new records.
  world.LoadScene(furlong::scene::kFreeRoam);
  Seconds(0.5);
  const auto& coat = *Horse().GetComponent<furlong::freeroam::FollowerCoat>();
  ASSERT_TRUE(coat.dressed());
  EXPECT_FALSE(coat.wearsFoal());
  EXPECT_EQ(coat.horse().horseName, "Bramble");
  auto& model = *coat.model;
  const std::string& body =
      model.meshMain.front()->materials().front()->GetTexture(engine::kMainTexSlot);
  const std::string& mask =
      model.meshMain.front()->materials().front()->GetTexture(engine::kMatCapMaskSlot);
  EXPECT_NE(body, mask) << "texture 3 and texture 7 are different coats";
  // The tail holds in its mask slot the texture that the body holds in its main slot, so the two
  // must match although the slots differ.
  EXPECT_EQ(model.meshTail.front()->materials().front()->GetTexture(engine::kMatCapMaskSlot), body);
  EXPECT_EQ(model.gameObject().localScale.x, 1);
  // The cast gives null for a renderer that is not skinned, so it is asserted before the bones are
  // read.
  const auto* skin = dynamic_cast<const engine::SkinnedMeshRenderer*>(model.meshMain.front().get());
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->bones.size(), 4u) << "bent by its four legs";
  EXPECT_EQ(skin->rootBone, Horse().FindChild("followerSkeleton"));
}

}  // namespace
}  // namespace freeroam_test
