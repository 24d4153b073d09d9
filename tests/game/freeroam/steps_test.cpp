/*
 * Checks how feet that touch the ground or water leave tracks, dust, splashes and sounds. A
 * StepTrigger on each foot notes its contact and reports it to the StepsManager it belongs to,
 * which chooses the effects, works on its own copies of the particle templates and ignores further
 * touches for a short pause. Most tests build a rig, move its feet by hand between two heights and
 * count particles and clips. The last one lets the real player and horse walk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/particles.h"
#include "game/freeroam/step_trigger.h"
#include "game/freeroam/steps_manager.h"
#include "tests/game/freeroam/freeroam_fixture.h"

namespace freeroam_test {
namespace {

using furlong::freeroam::StepsManager;
using furlong::freeroam::StepTrigger;

// Where the pond is deep, its surface at -0.2.
constexpr Vec3 kOverDeepWater{12, 0, 13};
constexpr float kWaterLevel = -0.2f;
// The foot's volume has a radius of 0.1. At 0.5 it is clear of ground at height 0, and at 0.05 it
// reaches down to -0.05 and so touches it.
constexpr float kRaised = 0.5f, kTouching = 0.05f;

// A rig of feet on a StepsManager over the scene's particle templates, its feet moved by hand
// into and out of the ground.
class StepsTest : public FreeRoamFixture {
 protected:
  // Has to be called before Foot, because a foot takes its volume from the manager as soon as it
  // is added: the ground test expects 0.3 before any frame has run.
  StepsManager& Rig(Vec3 at) {
    engine::GameObject& rig = world.ActiveScene()->CreateObject("rig");
    rig.localPosition = at;
    auto& manager = rig.AddComponent<StepsManager>();
    engine::GameObject& templates = *world.ActiveScene()->Find("stepEffects");
    const auto templateOf = [&](const char* name) {
      return templates.FindChild(name)->GetComponent<engine::ParticleSystem>();
    };
    manager.Tracks = templateOf("trackMarks");
    manager.Dust = templateOf("dustPuffs");
    manager.WaterSplash = templateOf("waterSplash");
    manager.GroundLayer = engine::LayerBit(scenes::kFreeRoamGroundLayer);
    manager.WaterMask = engine::LayerBit(scenes::kFreeRoamWaterLayer);
    // Uneven on purpose of comparison: copies that take this scale differ from the splash, which
    // stays at 1, 1, 1.
    manager.Scale = {2, 1, 2};
    // None of these names begins with "sfx_", which is how PlayedSince tells the rig's clips from
    // those of the scene.
    manager.clips = {"ground_a", "ground_b"};
    manager.WaterClips = {"water_a"};
    manager.StepsVolume = 0.3f;
    return manager;
  }
  // The parent decides whether the foot has a manager: under a rig it finds one, under a plain
  // object _StepsManager stays null. The foot starts raised, so creating it makes no step.
  StepTrigger& Foot(engine::GameObject& parent, const char* name, float x) {
    engine::GameObject& foot = world.ActiveScene()->CreateObject(name, &parent);
    foot.localPosition = {x, kRaised, 0};
    auto& volume = foot.AddComponent<engine::Collider>();
    volume.radius = 0.1f;
    volume.isTrigger = true;
    auto& trigger = foot.AddComponent<StepTrigger>();
    return trigger;
  }
  void Put(StepTrigger& foot, float height) {
    engine::GameObject& object = foot.gameObject();
    object.localPosition = {object.localPosition.x, height, object.localPosition.z};
    // The contact is reported while frames run, so without these a test would still see the state
    // from before the move.
    Frames(2);
  }
  // Lifts the foot, lets the pause after the last step run out, and puts it down again.
  void StepAgain(StepTrigger& foot) {
    Put(foot, kRaised);
    // Longer than the fifth of a second in which a further touch is swallowed, so the next touch
    // counts.
    Seconds(0.3);
    Put(foot, kTouching);
  }
  // Reads through the rig on each call, because Tracks points at the template at first and at the
  // manager's own copy later.
  int Tracks(const StepsManager& rig) const { return rig.Tracks->emittedCount(); }
  // The clips started since `before`; with `rigOnly`, only the rig's own, not those of the
  // stable hand and the horse standing by.
  std::vector<std::string> PlayedSince(uint64_t before, bool rigOnly = true) const {
    const auto& clips = world.playedClips().clips();
    // The total counts the clips started so far, and the newest stand at the end of the list. With
    // 10 before and 12 now, the last two are fresh. The list must still hold that many, or the
    // loop would start before its beginning.
    const auto fresh = static_cast<size_t>(world.playedClips().total() - before);
    std::vector<std::string> played;
    for (auto clip = clips.end() - static_cast<std::ptrdiff_t>(fresh); clip != clips.end(); ++clip)
      if (!rigOnly || !clip->starts_with("sfx_")) played.push_back(*clip);
    return played;
  }
};

TEST_F(StepsTest, TwoFeetTouchingWithinAFifthOfASecondMakeOneStep) {
  StepsManager& rig = Rig({kFlatLane, 0, kLaneStart});
  StepTrigger& left = Foot(rig.gameObject(), "left", -0.15f);
  StepTrigger& right = Foot(rig.gameObject(), "right", 0.15f);
  const uint64_t before = world.playedClips().total();
  Put(left, kTouching);
  // Together with the frames inside Put, the two touches are at most eight frames apart, which has
  // to stay within the pause.
  Frames(4);
  Put(right, kTouching);
  EXPECT_EQ(Tracks(rig), 1);
  EXPECT_EQ(PlayedSince(before).size(), 1u);
  EXPECT_TRUE(right.hastrack) << "the swallowed foot still touches";
  // The left foot goes up first, so the second track can come only from the right one.
  Put(left, kRaised);
  StepAgain(right);
  EXPECT_EQ(Tracks(rig), 2);
}

TEST_F(StepsTest, AFootStillInContactMakesNoSecondTrackUntilItLeavesAndTouchesAgain) {
  StepsManager& rig = Rig({kFlatLane, 0, kLaneStart});
  StepTrigger& foot = Foot(rig.gameObject(), "foot", 0);
  Put(foot, kTouching);
  ASSERT_EQ(Tracks(rig), 1);
  // The pause has run out by now, so only the contact that still lasts can hold back a second
  // track.
  Seconds(0.5);
  // Something else enters the foot's volume while it stands.
  rig.EnterStep(foot, 0.2f);
  EXPECT_EQ(Tracks(rig), 1);
  Seconds(0.5);
  Put(foot, kRaised);
  EXPECT_FALSE(foot.hastrack);
  Put(foot, kTouching);
  EXPECT_EQ(Tracks(rig), 2);
}

TEST_F(StepsTest, OnGroundATrackADustPuffAndAGroundClip) {
  StepsManager& rig = Rig({kFlatLane, 0, kLaneStart});
  StepTrigger& foot = Foot(rig.gameObject(), "foot", 0.2f);
  // Checked before any frame runs: the audio source is ready as soon as the foot has been added.
  EXPECT_EQ(foot.StepAudio->spatialBlend, foot.m_SoundType);
  EXPECT_EQ(foot.StepAudio->volume, 0.3f);
  const uint64_t before = world.playedClips().total();
  Put(foot, kTouching);
  const auto& track = rig.Tracks->particles().back();
  EXPECT_NEAR(track.position.x, kFlatLane + 0.2f, 1e-4f);
  // The track lies at trackOffset above the ground, not at the foot's own height of 0.05.
  EXPECT_NEAR(track.position.y, rig.trackOffset, 1e-3f);
  EXPECT_EQ(rig.Dust->emittedCount(), rig.DustParticles);
  EXPECT_NEAR(rig.Dust->gameObject().WorldPosition().y, rig.trackOffset, 1e-3f);
  EXPECT_EQ(rig.WaterSplash->emittedCount(), 0);
  const auto played = PlayedSince(before);
  ASSERT_EQ(played.size(), 1u);
  // Either of the two ground clips may be chosen, so the test accepts both but not the water clip.
  EXPECT_TRUE(played[0] == "ground_a" || played[0] == "ground_b") << played[0];
}

TEST_F(StepsTest, OnWaterASplashAndAWaterClip) {
  StepsManager& rig = Rig(kOverDeepWater);
  StepTrigger& foot = Foot(rig.gameObject(), "foot", 0);
  const uint64_t before = world.playedClips().total();
  // The foot's centre is 0.05 above the surface and its radius 0.1, so it dips into the water. The
  // splash is still placed by the surface, at -0.2 plus trackOffset.
  Put(foot, kWaterLevel + 0.05f);
  EXPECT_EQ(rig.WaterSplash->emittedCount(), rig.DustParticles);
  EXPECT_NEAR(rig.WaterSplash->gameObject().WorldPosition().y, kWaterLevel + rig.trackOffset,
              1e-3f);
  EXPECT_EQ(Tracks(rig), 0);
  EXPECT_EQ(rig.Dust->emittedCount(), 0);
  EXPECT_EQ(PlayedSince(before), std::vector<std::string>{"water_a"});
}

// A foot in the shallows touches the pond's bed under the surface, not the water's surface.
TEST_F(StepsTest, AFootUnderTheSurfaceInTheShallowsSplashesToo) {
  engine::GameObject& bed = world.ActiveScene()->CreateObject("shallowBed");
  bed.layer = scenes::kFreeRoamPondBedLayer;
  // Puts the bed's middle at y = -0.8. It is 0.1 thick, so its top is at -0.75.
  bed.localPosition = kOverDeepWater + Vec3{0, kWaterLevel - 0.6f, 0};
  auto& floor = bed.AddComponent<engine::Collider>();
  floor.shape = engine::ColliderShape::kBox;
  floor.size = {1, 0.1f, 1};
  StepsManager& rig = Rig(kOverDeepWater);
  StepTrigger& foot = Foot(rig.gameObject(), "foot", 0);
  // The foot's centre is at -0.7 and it spans -0.8 to -0.6, so it meets the bed but stays 0.4
  // below the surface. The splash must nevertheless appear at the surface.
  Put(foot, kWaterLevel - 0.5f);
  EXPECT_EQ(rig.WaterSplash->emittedCount(), rig.DustParticles);
  EXPECT_NEAR(rig.WaterSplash->gameObject().WorldPosition().y, kWaterLevel + rig.trackOffset,
              1e-3f);
}

TEST_F(StepsTest, StepsSwitchedOffLeaveNothingButStillPause) {
  StepsManager& rig = Rig({kFlatLane, 0, kLaneStart});
  StepTrigger& foot = Foot(rig.gameObject(), "foot", 0);
  rig.EnableSteps(false);
  const uint64_t before = world.playedClips().total();
  Put(foot, kTouching);
  EXPECT_EQ(Tracks(rig), 0);
  EXPECT_EQ(rig.Dust->emittedCount(), 0);
  EXPECT_TRUE(PlayedSince(before).empty());
  // The pause starts even though nothing was emitted, so a step just after switching on again
  // could be swallowed.
  EXPECT_TRUE(rig.waitrack);
  rig.EnableSteps(true);
  // A plain touch would not do here: the foot is still down from the silent step, so it has to
  // leave the ground first.
  StepAgain(foot);
  EXPECT_EQ(Tracks(rig), 1);
}

TEST_F(StepsTest, TemplatesAreCopiedOnceUnderTheManager) {
  StepsManager& rig = Rig({kFlatLane, 0, kLaneStart});
  StepTrigger& foot = Foot(rig.gameObject(), "foot", 0);
  // Kept as a plain pointer because rig.Tracks is redirected to the copy, and the template must be
  // checked afterwards.
  const engine::ParticleSystem* trackTemplate = rig.Tracks.get();
  Put(foot, kTouching);
  // Three steps in all, so a manager that copied its templates at each step would show three
  // children of each name instead of one.
  for (int step = 0; step < 2; ++step) StepAgain(foot);
  EXPECT_EQ(Tracks(rig), 3);
  for (const char* name : {"trackMarks", "dustPuffs", "waterSplash"}) {
    const auto& children = rig.gameObject().children();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [&](const engine::GameObject* c) { return c->name == name; }),
              1)
        << name;
  }
  EXPECT_NE(rig.Tracks.get(), trackTemplate);
  EXPECT_EQ(trackTemplate->emittedCount(), 0) << "the template stays untouched";
  EXPECT_EQ(rig.Tracks->gameObject().localScale, rig.Scale);
  EXPECT_EQ(rig.Dust->gameObject().localScale, rig.Scale);
  EXPECT_EQ(rig.WaterSplash->gameObject().localScale, (Vec3{1, 1, 1}));
}

// Without a manager there is no one to report to, but hastrack must still follow the contact, and
// the foot still has an audio source at full volume.
TEST_F(StepsTest, AFootWithoutAManagerOnlyNotesItsContact) {
  engine::GameObject& loose = world.ActiveScene()->CreateObject("loose");
  loose.localPosition = {kFlatLane, 0, kLaneStart};
  StepTrigger& foot = Foot(loose, "foot", 0);
  EXPECT_EQ(foot._StepsManager, nullptr);
  ASSERT_NE(foot.StepAudio, nullptr);
  EXPECT_EQ(foot.StepAudio->volume, 1) << "no manager to take the volume from";
  Put(foot, kTouching);
  EXPECT_TRUE(foot.hastrack);
  Put(foot, kRaised);
  EXPECT_FALSE(foot.hastrack);
}

TEST_F(StepsTest, WalkingLeavesTracksAndStepSoundsOfBootsAndHooves) {
  auto& boots = *Player().GetComponent<StepsManager>();
  auto& hooves = *world.FindObject("followerHorse")->GetComponent<StepsManager>();
  const uint64_t before = world.playedClips().total();
  // Only the player is steered; the horse comes along as a follower, so both leave tracks from
  // this one input.
  In().SetAxis("Vertical", 1);
  Seconds(4);
  EXPECT_GT(boots.Tracks->emittedCount(), 5);
  EXPECT_GT(hooves.Tracks->emittedCount(), 5);
  // The filter is off because the clips looked for here are the very "sfx_" ones it would drop.
  const auto played = PlayedSince(before, false);
  EXPECT_TRUE(std::ranges::any_of(
      played, [](const std::string& c) { return c.starts_with("sfx_step_boot_"); }));
  EXPECT_TRUE(std::ranges::any_of(
      played, [](const std::string& c) { return c.starts_with("sfx_step_hoof_"); }));
}

}  // namespace
}  // namespace freeroam_test
