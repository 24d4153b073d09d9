#include "engine/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/path.h"
#include "tests/engine/world_fixture.h"

namespace {

using engine::Collider;
using engine::ColliderShape;
using engine::Component;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kEighthTurn = std::numbers::pi_v<float> / 4;
const float kHalfRootTwo = std::sqrt(0.5f);
constexpr Vec3 kUp{0, 1, 0};

struct Pose {
  Pose(Vec3 at = {}, Quat turn = {}) : position(at), rotation(turn) {}
  Vec3 position;
  Quat rotation;
};

class PhysicsTest : public WorldTest {
 protected:
  // Default sizes: sphere radius 0.5, box 1 x 1 x 1, capsule radius 0.5 and height 2.
  Collider& MakeCollider(const std::string& name, ColliderShape shape, Pose pose = {},
                         Vec3 center = {}) {
    auto& object = world.CreateObject(name);
    object.localPosition = pose.position;
    object.localRotation = pose.rotation;
    auto& collider = object.AddComponent<Collider>();
    collider.shape = shape;
    collider.center = center;
    return collider;
  }
  engine::Physics& physics() { return world.physics(); }
  // One frame of exactly one physics step.
  void Step() { world.Frame(engine::Clock::kFixedDeltaTime); }
};

// --- ray casts ---

struct RayCase {
  const char* name;
  ColliderShape shape;
  Pose pose;
  Vec3 center;
  Vec3 origin;
  Vec3 direction;
  float maxDistance;
  std::optional<float> distance;  // none: a miss
  Vec3 normal;
};

const RayCase kRayCases[] = {
    {"sphere ahead", ColliderShape::kSphere, {{0, 0, 5}}, {}, {}, {0, 0, 1}, 10, 4.5f, {0, 0, -1}},
    {"sphere, long direction",
     ColliderShape::kSphere,
     {{0, 0, 5}},
     {},
     {},
     {0, 0, 7},
     10,
     4.5f,
     {0, 0, -1}},
    {"sphere beside the ray",
     ColliderShape::kSphere,
     {{0, 0, 5}},
     {},
     {0.6f, 0, 0},
     {0, 0, 1},
     10,
     std::nullopt,
     {}},
    {"sphere out of reach",
     ColliderShape::kSphere,
     {{0, 0, 5}},
     {},
     {},
     {0, 0, 1},
     4.4f,
     std::nullopt,
     {}},
    {"sphere behind",
     ColliderShape::kSphere,
     {{0, 0, -5}},
     {},
     {},
     {0, 0, 1},
     10,
     std::nullopt,
     {}},
    {"start inside sphere",
     ColliderShape::kSphere,
     {{0, 0, 0.2f}},
     {},
     {},
     {0, 0, 1},
     10,
     std::nullopt,
     {}},
    {"sphere centre turned with its object",
     ColliderShape::kSphere,
     {{0, 0, 5}, Quat::AxisAngle(kUp, kQuarterTurn)},
     {0, 0, 2},
     {-5, 0, 5},
     {1, 0, 0},
     10,
     6.5f,
     {-1, 0, 0}},
    {"box face",
     ColliderShape::kBox,
     {{0, 0, 5}},
     {},
     {0.4f, 0.4f, 0},
     {0, 0, 1},
     10,
     4.5f,
     {0, 0, -1}},
    {"box side face", ColliderShape::kBox, {{5, 0, 0}}, {}, {}, {1, 0, 0}, 10, 4.5f, {-1, 0, 0}},
    {"beside a square box",
     ColliderShape::kBox,
     {{0, 0, 5}},
     {},
     {0.6f, 0, 0},
     {0, 0, 1},
     10,
     std::nullopt,
     {}},
    // Turned an eighth about Y, the box reaches sqrt(0.5) to each side.
    {"turned box reaches wider",
     ColliderShape::kBox,
     {{0, 0, 5}, Quat::AxisAngle(kUp, kEighthTurn)},
     {},
     {0.6f, 0, 0},
     {0, 0, 1},
     10,
     5.6f - 0.5f / kHalfRootTwo,
     {kHalfRootTwo, 0, -kHalfRootTwo}},
    {"turned box face",
     ColliderShape::kBox,
     {{0, 0, 5}, Quat::AxisAngle(kUp, kEighthTurn)},
     {},
     {0.2f, 0, 0},
     {0, 0, 1},
     10,
     5.2f - 0.5f / kHalfRootTwo,
     {kHalfRootTwo, 0, -kHalfRootTwo}},
    {"start inside box",
     ColliderShape::kBox,
     {{0, 0, 0.3f}},
     {},
     {},
     {0, 0, 1},
     10,
     std::nullopt,
     {}},
    {"capsule side",
     ColliderShape::kCapsule,
     {{0, 0, 5}},
     {},
     {0, 0.5f, 0},
     {0, 0, 1},
     10,
     4.5f,
     {0, 0, -1}},
    {"capsule end along its axis",
     ColliderShape::kCapsule,
     {{0, 0, 5}},
     {},
     {0, -5, 5},
     {0, 1, 0},
     10,
     4.0f,
     {0, -1, 0}},
    {"capsule end cap from the side",
     ColliderShape::kCapsule,
     {{0, 0, 5}},
     {},
     {0, 0.8f, 0},
     {0, 0, 1},
     10,
     4.6f,
     {0, 0.6f, -0.8f}},
    {"above a capsule",
     ColliderShape::kCapsule,
     {{0, 0, 5}},
     {},
     {0, 1.1f, 0},
     {0, 0, 1},
     10,
     std::nullopt,
     {}},
    {"lying capsule end cap",
     ColliderShape::kCapsule,
     {{0, 0, 5}, Quat::AxisAngle({0, 0, 1}, kQuarterTurn)},
     {},
     {0.8f, 0, 0},
     {0, 0, 1},
     10,
     4.6f,
     {0.6f, 0, -0.8f}},
    {"beyond a lying capsule",
     ColliderShape::kCapsule,
     {{0, 0, 5}, Quat::AxisAngle({0, 0, 1}, kQuarterTurn)},
     {},
     {1.1f, 0, 0},
     {0, 0, 1},
     10,
     std::nullopt,
     {}},
    {"start inside capsule",
     ColliderShape::kCapsule,
     {{0, 0, 0}},
     {},
     {0, 0.9f, 0},
     {0, 0, 1},
     10,
     std::nullopt,
     {}},
};

TEST_F(PhysicsTest, RaysEnterEachShapeWhereItsSurfaceIs) {
  for (const RayCase& c : kRayCases) {
    Collider& collider = MakeCollider(c.name, c.shape, c.pose, c.center);
    const auto hit = physics().Raycast(c.origin, c.direction, c.maxDistance);
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.name;
    if (hit) {
      EXPECT_EQ(hit->collider.get(), &collider) << c.name;
      EXPECT_NEAR(hit->distance, *c.distance, 1e-4f) << c.name;
      const Vec3 expectedPoint = c.origin + engine::Normalized(c.direction) * *c.distance;
      EXPECT_NEAR((hit->point - expectedPoint).Length(), 0, 1e-4f) << c.name;
      EXPECT_NEAR((hit->normal - c.normal).Length(), 0, 1e-4f) << c.name;
    }
    world.Destroy(collider.gameObject());
  }
}

// A placement is kept while nothing it is worked out from changes; each of these changes must
// show in the next query, and the query after that must see the same.
struct MoveCase {
  const char* name;
  void (*change)(GameObject& parent, Collider& box, engine::World& world);
  float distance;
};

GameObject& NestUnder(GameObject& object, engine::World& world, int levels) {
  GameObject* top = &object;
  for (int i = 0; i < levels; ++i) {
    auto& above = world.CreateObject("above");
    above.localPosition = {0, 0, 1};
    top->SetParent(&above);
    top = &above;
  }
  return *top;
}

const MoveCase kMoveCases[] = {
    {"own position",
     [](GameObject&, Collider& box, engine::World&) { box.gameObject().localPosition.z += 1; },
     5.5f},
    {"parent position",
     [](GameObject& parent, Collider&, engine::World&) { parent.localPosition.z = 6; }, 6.5f},
    {"parent scale",
     [](GameObject& parent, Collider&, engine::World&) {
       parent.localScale = {1, 1, 2};
     },
     5.5f},
    {"parent rotation",
     [](GameObject& parent, Collider&, engine::World&) {
       parent.localRotation = Quat::AxisAngle(kUp, 2 * kQuarterTurn);
     },
     2.5f},
    {"box size",
     [](GameObject&, Collider& box, engine::World&) {
       box.size = {1, 1, 3};
     },
     3.5f},
    {"box center",
     [](GameObject&, Collider& box, engine::World&) {
       box.center = {0, 0, -1};
     },
     3.5f},
    {"shape",
     [](GameObject&, Collider& box, engine::World&) {
       box.shape = ColliderShape::kSphere;
       box.radius = 0.25f;
     },
     4.75f},
    {"a new parent above",
     [](GameObject& parent, Collider&, engine::World& world) { NestUnder(parent, world, 1); },
     5.5f},
    {"a deep hierarchy moved at its top",
     [](GameObject& parent, Collider&, engine::World& world) {
       NestUnder(parent, world, 5).localPosition.z += 1;
     },
     10.5f},
};

TEST_F(PhysicsTest, EveryChangeToAColliderOrThePosesAboveItMovesWhereRaysHitIt) {
  for (const MoveCase& c : kMoveCases) {
    auto& parent = world.CreateObject("parent");
    parent.localPosition = {0, 0, 4};
    Collider& box = MakeCollider("box", ColliderShape::kBox, Pose({0, 0, 1}));
    box.gameObject().SetParent(&parent);
    const auto before = physics().Raycast({}, {0, 0, 1}, 20);
    ASSERT_TRUE(before.has_value()) << c.name;
    EXPECT_NEAR(before->distance, 4.5f, 1e-4f) << c.name;
    c.change(parent, box, world);
    for (int query = 0; query < 2; ++query) {
      const auto after = physics().Raycast({}, {0, 0, 1}, 20);
      ASSERT_TRUE(after.has_value()) << c.name;
      EXPECT_NEAR(after->distance, c.distance, 1e-4f) << c.name << ", query " << query;
    }
    GameObject* root = &parent;
    while (root->parent()) root = root->parent();
    world.Destroy(*root);
  }
}

TEST_F(PhysicsTest, NearestHitWinsWhateverTheOrderOfColliders) {
  MakeCollider("far", ColliderShape::kBox, {{0, 0, 9}});
  Collider& near = MakeCollider("near", ColliderShape::kSphere, {{0, 0, 4}});
  MakeCollider("middle", ColliderShape::kCapsule, {{0, 0, 6}});
  const auto hit = physics().Raycast({}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), &near);
  EXPECT_EQ(hit->gameObject()->name, "near");
}

TEST_F(PhysicsTest, LayerMaskLeavesOutOtherLayers) {
  Collider& front = MakeCollider("front", ColliderShape::kSphere, {{0, 0, 3}});
  Collider& back = MakeCollider("back", ColliderShape::kSphere, {{0, 0, 6}});
  front.gameObject().layer = 4;
  back.gameObject().layer = 9;
  struct Case {
    uint32_t mask;
    const Collider* expected;
  };
  const Case cases[] = {
      {engine::kAllLayers, &front},
      {engine::LayerBit(9), &back},
      {engine::LayerBit(4) | engine::LayerBit(9), &front},
      {engine::LayerBit(0), nullptr},
      {0, nullptr},
  };
  for (const Case& c : cases) {
    const auto hit = physics().Raycast({}, {0, 0, 1}, 100, c.mask);
    EXPECT_EQ(hit ? hit->collider.get() : nullptr, c.expected) << c.mask;
  }
}

TEST_F(PhysicsTest, CasterCanLeaveOutItsOwnCollider) {
  // The caster's collider sits ahead of the ray's origin, so only leaving it out sees past it.
  Collider& own = MakeCollider("own", ColliderShape::kSphere, {}, {0, 0, 1});
  Collider& other = MakeCollider("other", ColliderShape::kSphere, {{0, 0, 5}});
  EXPECT_EQ(physics().Raycast({}, {0, 0, 1}, 10)->collider.get(), &own);
  EXPECT_EQ(physics().Raycast({}, {0, 0, 1}, 10, engine::kAllLayers, &own)->collider.get(), &other);
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsAreHit) {
  Collider& collider = MakeCollider("target", ColliderShape::kSphere, {{0, 0, 5}});
  auto casts = [&] { return physics().Raycast({}, {0, 0, 1}, 10).has_value(); };
  EXPECT_TRUE(casts());
  collider.SetEnabled(false);
  EXPECT_FALSE(casts());
  collider.SetEnabled(true);
  collider.gameObject().SetActive(false);
  EXPECT_FALSE(casts());
  collider.gameObject().SetActive(true);
  EXPECT_TRUE(casts());
  world.Destroy(collider.gameObject());
  EXPECT_FALSE(casts());
  EXPECT_FALSE(physics().Raycast({}, {}, 10));
}

struct Speed : Component {
  float value = 0;
};

TEST_F(PhysicsTest, HitLeadsToTheComponentsOfTheObjectHit) {
  Collider& collider = MakeCollider("racer", ColliderShape::kBox, {{0, 0, 5}});
  collider.gameObject().AddComponent<Speed>().value = 42;
  const auto hit = physics().Raycast({}, {0, 0, 1}, 10);
  ASSERT_TRUE(hit);
  ASSERT_NE(hit->gameObject()->GetComponent<Speed>(), nullptr);
  EXPECT_EQ(hit->gameObject()->GetComponent<Speed>()->value, 42);
  world.Destroy(collider.gameObject());
  EXPECT_EQ(hit->gameObject(), nullptr);
}

// --- triggers ---

// Logs "<own object> enter|exit <other object>".
class TriggerLog : public Component {
 public:
  explicit TriggerLog(std::vector<std::string>& log) : _log(log) {}

 protected:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void Note(const char* what, Collider& other) {
    _log.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
  }

 private:
  std::vector<std::string>& _log;
};

struct OverlapCase {
  const char* name;
  ColliderShape first;
  Pose firstPose;
  ColliderShape second;
  Pose secondPose;
  bool overlaps;
};

const Quat kEighthAboutY = Quat::AxisAngle(kUp, kEighthTurn);
const Quat kLyingAlongX = Quat::AxisAngle({0, 0, 1}, kQuarterTurn);

// Several near misses lie inside each other's axis-aligned bounds: only the exact test parts them.
const OverlapCase kOverlapCases[] = {
    {"spheres close", ColliderShape::kSphere, {}, ColliderShape::kSphere, {{0.9f, 0, 0}}, true},
    {"spheres apart", ColliderShape::kSphere, {}, ColliderShape::kSphere, {{1.1f, 0, 0}}, false},
    {"sphere at a box face", ColliderShape::kBox, {}, ColliderShape::kSphere, {{0.9f, 0, 0}}, true},
    {"sphere at a box corner",
     ColliderShape::kBox,
     {},
     ColliderShape::kSphere,
     {{0.8f, 0.8f, 0}},
     true},
    {"sphere off a box corner",
     ColliderShape::kBox,
     {},
     ColliderShape::kSphere,
     {{0.9f, 0.9f, 0}},
     false},
    {"sphere at a turned box's edge",
     ColliderShape::kBox,
     {{}, kEighthAboutY},
     ColliderShape::kSphere,
     {{1.15f, 0, 0}},
     true},
    {"sphere off a square box",
     ColliderShape::kBox,
     {},
     ColliderShape::kSphere,
     {{1.15f, 0, 0}},
     false},
    {"boxes, one turned",
     ColliderShape::kBox,
     {{}, kEighthAboutY},
     ColliderShape::kBox,
     {{1.1f, 0, 0}},
     true},
    {"square boxes apart", ColliderShape::kBox, {}, ColliderShape::kBox, {{1.1f, 0, 0}}, false},
    {"turned boxes face to face",
     ColliderShape::kBox,
     {{}, kEighthAboutY},
     ColliderShape::kBox,
     {{0.6f, 0, 0.6f}, kEighthAboutY},
     true},
    {"turned boxes apart",
     ColliderShape::kBox,
     {{}, kEighthAboutY},
     ColliderShape::kBox,
     {{0.75f, 0, 0.75f}, kEighthAboutY},
     false},
    {"box on a capsule's end",
     ColliderShape::kCapsule,
     {},
     ColliderShape::kBox,
     {{0, 1.3f, 0}},
     true},
    {"box above a capsule",
     ColliderShape::kCapsule,
     {},
     ColliderShape::kBox,
     {{0, 1.6f, 0}},
     false},
    {"box at a lying capsule's end",
     ColliderShape::kCapsule,
     {{}, kLyingAlongX},
     ColliderShape::kBox,
     {{1.3f, 0, 0}},
     true},
    {"box above a lying capsule",
     ColliderShape::kCapsule,
     {{}, kLyingAlongX},
     ColliderShape::kBox,
     {{0, 1.3f, 0}},
     false},
    {"capsules side by side",
     ColliderShape::kCapsule,
     {},
     ColliderShape::kCapsule,
     {{0.9f, 0, 0}},
     true},
    {"capsules apart", ColliderShape::kCapsule, {}, ColliderShape::kCapsule, {{1.1f, 0, 0}}, false},
    {"crossed capsules close",
     ColliderShape::kCapsule,
     {},
     ColliderShape::kCapsule,
     {{0, 0, 0.9f}, kLyingAlongX},
     true},
    {"crossed capsules apart",
     ColliderShape::kCapsule,
     {},
     ColliderShape::kCapsule,
     {{0, 0, 1.1f}, kLyingAlongX},
     false},
    {"sphere on a capsule's end",
     ColliderShape::kCapsule,
     {},
     ColliderShape::kSphere,
     {{0, 1.4f, 0}},
     true},
    {"sphere above a capsule",
     ColliderShape::kCapsule,
     {},
     ColliderShape::kSphere,
     {{0, 1.6f, 0}},
     false},
    {"sphere at a capsule's shoulder",
     ColliderShape::kCapsule,
     {},
     ColliderShape::kSphere,
     {{0.9f, 0.9f, 0}},
     true},
    {"sphere off a capsule's shoulder",
     ColliderShape::kCapsule,
     {},
     ColliderShape::kSphere,
     {{0.95f, 0.95f, 0}},
     false},
};

TEST_F(PhysicsTest, TriggersSeeOverlapsOfEveryPairOfShapes) {
  for (const OverlapCase& c : kOverlapCases) {
    seen.clear();
    Collider& trigger = MakeCollider("trigger", c.first, c.firstPose);
    trigger.isTrigger = true;
    trigger.gameObject().AddComponent<TriggerLog>(seen);
    Collider& other = MakeCollider("other", c.second, c.secondPose);
    Step();
    const std::vector<std::string> entered{"trigger enter other"};
    EXPECT_EQ(seen, c.overlaps ? entered : std::vector<std::string>{}) << c.name;
    world.Destroy(trigger.gameObject());
    world.Destroy(other.gameObject());
  }
}

// A finish line that counts only colliders with the "Player" tag.
class FinishLine : public Component {
 public:
  int entered = 0;
  int left = 0;

 protected:
  void OnTriggerEnter(Collider& other) override {
    if (other.gameObject().tag == "Player") ++entered;
  }
  void OnTriggerExit(Collider& other) override {
    if (other.gameObject().tag == "Player") ++left;
  }
};

TEST_F(PhysicsTest, CartsThroughATriggerEnterOnceAndExitOnceAndTagsFilter) {
  auto& path = world.CreateObject("track").AddComponent<engine::Path>();
  path.SetWaypoints({{0, 0, 0}, {40, 0, 0}}, false);
  Collider& line = MakeCollider("line", ColliderShape::kBox, {{10, 0, 0}});
  line.size = {0.2f, 4, 20};
  line.isTrigger = true;
  auto& finish = line.gameObject().AddComponent<FinishLine>();
  line.gameObject().AddComponent<TriggerLog>(seen);
  for (const char* tag : {"Player", "Untagged"}) {
    auto& cart = world.CreateObject(std::string(tag) + " racer").AddComponent<engine::DollyCart>();
    cart.path = &path;
    cart.speed = 5;
    auto& body = cart.gameObject().AddComponent<Collider>();
    body.shape = ColliderShape::kCapsule;
    cart.gameObject().tag = tag;
    cart.gameObject().AddComponent<TriggerLog>(seen);
  }
  Seconds(4);
  EXPECT_EQ(finish.entered, 1);
  EXPECT_EQ(finish.left, 1);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"line enter Player racer", "Player racer enter line",
                                      "line enter Untagged racer", "Untagged racer enter line",
                                      "line exit Player racer", "Player racer exit line",
                                      "line exit Untagged racer", "Untagged racer exit line"}));
}

TEST_F(PhysicsTest, TwoSolidCollidersRaiseNoTriggerEvents) {
  MakeCollider("a", ColliderShape::kSphere).gameObject().AddComponent<TriggerLog>(seen);
  MakeCollider("b", ColliderShape::kBox).gameObject().AddComponent<TriggerLog>(seen);
  Step();
  EXPECT_TRUE(seen.empty());
}

TEST_F(PhysicsTest, CollidersOfOneObjectNeverTriggerEachOther) {
  Collider& trigger = MakeCollider("racer", ColliderShape::kBox);
  trigger.isTrigger = true;
  trigger.gameObject().AddComponent<Collider>();
  trigger.gameObject().AddComponent<TriggerLog>(seen);
  Step();
  EXPECT_TRUE(seen.empty());
}

TEST_F(PhysicsTest, SwitchingAColliderOffInsideATriggerExitsAndOnEntersAgain) {
  Collider& zone = MakeCollider("zone", ColliderShape::kBox);
  zone.isTrigger = true;
  zone.gameObject().AddComponent<TriggerLog>(seen);
  Collider& visitor = MakeCollider("visitor", ColliderShape::kSphere);
  Step();
  visitor.gameObject().SetActive(false);
  Step();
  Step();
  visitor.gameObject().SetActive(true);
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"zone enter visitor", "zone exit visitor",
                                            "zone enter visitor"}));
}

// Destroys whatever enters it, from inside the callback.
class Shredder : public Component {
 protected:
  void OnTriggerEnter(Collider& other) override { world().Destroy(other.gameObject()); }
};

TEST_F(PhysicsTest, DestroyingFromACallbackWaitsForTheStepAndEndsThePairQuietly) {
  Collider& shredder = MakeCollider("shredder", ColliderShape::kBox);
  shredder.isTrigger = true;
  shredder.gameObject().AddComponent<Shredder>();
  shredder.gameObject().AddComponent<TriggerLog>(seen);
  Collider& visitor = MakeCollider("visitor", ColliderShape::kSphere);
  visitor.gameObject().AddComponent<TriggerLog>(seen);
  Step();
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"shredder enter visitor", "visitor enter shredder"}));
  EXPECT_EQ(world.FindObject("visitor"), nullptr);
}

// Steps into the trigger during its physics step and notes the frame's callbacks.
class Walker : public Component {
 public:
  explicit Walker(std::vector<std::string>& log) : _log(log) {}

 protected:
  void FixedUpdate() override {
    gameObject().localPosition.x += 1;
    _log.push_back("FixedUpdate");
  }
  void Update() override { _log.push_back("Update"); }

 private:
  std::vector<std::string>& _log;
};

TEST_F(PhysicsTest, TriggerChecksFollowEachStepsCallbacksBeforeTheFrameGoesOn) {
  Collider& zone = MakeCollider("zone", ColliderShape::kBox, {{2, 0, 0}});
  zone.isTrigger = true;
  zone.gameObject().AddComponent<TriggerLog>(seen);
  Collider& walker = MakeCollider("walker", ColliderShape::kSphere);
  walker.radius = 0.1f;
  walker.gameObject().AddComponent<Walker>(seen);
  world.Frame(3 * engine::Clock::kFixedDeltaTime);
  EXPECT_EQ(seen, (std::vector<std::string>{"FixedUpdate", "FixedUpdate", "zone enter walker",
                                            "FixedUpdate", "zone exit walker", "Update"}));
}

}  // namespace
