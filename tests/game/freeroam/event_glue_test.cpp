/*
 * Checks the small components that pass events on: life events, delays, countdowns, button
 * assignments, trigger volumes and a platform that carries its rider. Most cases are rows of a
 * table: a row builds its objects on the fixture, acts on them and leaves strings in `seen`, which
 * one parameterized test compares with the expected list. Markers such as "0.9 s" go into the same
 * list, so it tells when an event came as well as in what order. The platform tests share a raft
 * and a rider set up beforehand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics.h"
#include "game/freeroam/event_triggers.h"
#include "game/freeroam/trigger_events.h"
#include "tests/game/freeroam/mission_fixture.h"

namespace freeroam_test {
namespace {

using engine::GameObject;
using engine::Vec3;
namespace fr = furlong::freeroam;

// The table's cases play on the fixture from outside it.
class EventGlueTest : public MissionFixture {
 public:
  using MissionFixture::Click;
  using MissionFixture::Seconds;
  using MissionFixture::seen;
  using MissionFixture::Shown;
  using MissionFixture::Ui;
  using MissionFixture::world;

  // Records `what` each time the event fires.
  void Note(engine::Event<>& event, std::string what) {
    // `what` is copied into the listener because it is called long after Note has returned.
    event.AddListener([this, what] { seen.push_back(what); });
  }
  // A hidden object, so its components wake when the case shows it.
  GameObject& Hidden(const char* name) {
    GameObject& object = world.ActiveScene()->CreateObject(name);
    // Deactivated before components are added, which gives the case time to attach listeners that
    // hear even the first event.
    object.SetActive(false);
    return object;
  }
  GameObject& Volume(const char* name, Vec3 at, Vec3 size) {
    GameObject& object = world.ActiveScene()->CreateObject(name);
    object.localPosition = at;
    object.layer = 2;
    auto& box = object.AddComponent<engine::Collider>();
    box.shape = engine::ColliderShape::kBox;
    box.size = size;
    box.isTrigger = true;
    return object;
  }
  GameObject& Rider(const char* tag, Vec3 at) {
    GameObject& rider = world.ActiveScene()->CreateObject("rider");
    rider.tag = tag;
    rider.localPosition = at;
    // The turn of 30 degrees gives the platform tests a rotation that would be lost if a change of
    // parent did not keep it.
    rider.localRotation = engine::Quat::Euler(0, 30, 0);
    rider.AddComponent<engine::Collider>().radius = 0.3f;
    return rider;
  }
  // Entering and leaving a volume is noticed in physics steps, so two frames are run for each step
  // asked for.
  void Steps(int count) { Frames(count * 2); }

  // Labels shown by a countdown, each once, in order.
  std::vector<std::string> shownTexts;
  void WatchLabel(const engine::Label& label, int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
      world.Frame(dt);
      // A text is compared with the last one recorded, so one that stays for many frames is listed
      // once. Text on a hidden label is skipped, since the player can't see it.
      if (label.gameObject().activeSelf() &&
          (shownTexts.empty() || shownTexts.back() != label.text))
        shownTexts.push_back(label.text);
    }
  }
};

struct GlueCase {
  const char* name;
  // Takes the fixture as an argument because the table is built before any fixture exists.
  std::function<void(EventGlueTest&)> play;
  std::vector<std::string> expected;
};

const GlueCase kGlueCases[] = {
    {"LifeEvents",
     [](EventGlueTest& t) {
       GameObject& object = t.Hidden("lifeEvents");
       auto& events = object.AddComponent<fr::EventTriggers>();
       t.Note(events.OnAwakeEvent, "awake");
       t.Note(events.OnEnableEvent, "enable");
       t.Note(events.OnStartEvent, "start");
       t.Note(events.OnDisableEvents, "disable");
       object.SetActive(true);
       // Start needs a frame after the object is shown, so time has to pass before it is hidden
       // again.
       t.Seconds(0.1);
       object.SetActive(false);
     },
     {"awake", "enable", "start", "disable"}},
    {"DelayedEnable",
     [](EventGlueTest& t) {
       GameObject& object = t.Hidden("delayedEnable");
       auto& delayed = object.AddComponent<fr::EventTriggersDelay>();
       delayed.EnableDelay = 1;
       t.Note(delayed.OnEnableEvent, "delayed");
       object.SetActive(true);
       t.Seconds(0.9);
       // The marker stands before "delayed" in the expected list, so an event that came early
       // would swap the two.
       t.seen.push_back("0.9 s");
       t.Seconds(0.2);
     },
     {"0.9 s", "delayed"}},
    {"CountdownOnItsLabel",
     [](EventGlueTest& t) {
       GameObject& object = t.world.ActiveScene()->CreateObject("countdown");
       auto& label =
           t.world.ActiveScene()->CreateObject("countdownText").AddComponent<engine::Label>();
       // Hidden by the case, so the countdown has to show the label itself.
       label.gameObject().SetActive(false);
       auto& countdown = object.AddComponent<fr::DelayTriggerEvent>();
       countdown.TimerText = &label;
       t.Note(countdown.Events, "fired");
       countdown.TriggerEvent(3);
       // Runs 4 s for a countdown of 3, enough to see the label hidden again. The texts are copied
       // to `seen` afterwards, which is why "fired" stands before "3" in the expected list. No "0"
       // is shown.
       t.WatchLabel(label, 240, 1.0 / 60);
       for (const std::string& text : t.shownTexts) t.seen.push_back(text);
       t.seen.push_back(label.gameObject().activeSelf() ? "label shown" : "label hidden");
     },
     {"fired", "3", "2", "1", "label hidden"}},
    {"CountdownWhoseFramesStepPastZero",
     [](EventGlueTest& t) {
       auto& label =
           t.world.ActiveScene()->CreateObject("countdownText").AddComponent<engine::Label>();
       auto& countdown =
           t.world.ActiveScene()->CreateObject("countdown").AddComponent<fr::DelayTriggerEvent>();
       countdown.TimerText = &label;
       t.Note(countdown.Events, "fired");
       countdown.TriggerEvent(1);
       // Frames of 0.3 s take 1 to 0.7, 0.4, 0.1 and then -0.2, so the countdown passes zero
       // without meeting it. It must still fire, and not again in the frames left.
       t.WatchLabel(label, 6, 0.3);
     },
     {"fired"}},
    {"DelayWithoutALabel",
     [](EventGlueTest& t) {
       auto& delay =
           t.world.ActiveScene()->CreateObject("delay").AddComponent<fr::DelayTriggerEvent>();
       t.Note(delay.Events, "fired");
       delay.TriggerEvent(0.5f);
       // With no label set the delay must still run: nothing by 0.4 s, fired by 0.6 s.
       t.Seconds(0.4);
       t.seen.push_back("0.4 s");
       t.Seconds(0.2);
     },
     {"0.4 s", "fired"}},
    {"ConditionalEventsAndTheButtonInvoker",
     [](EventGlueTest& t) {
       GameObject& object = t.world.ActiveScene()->CreateObject("glue");
       auto& conditional = object.AddComponent<fr::ConditionalTriggerEvents>();
       t.Note(conditional.OnTriggerEvent, "conditional");
       conditional.OnEvent();
       auto& invoker = object.AddComponent<fr::ButtonInvoker>();
       invoker.Button = t.Ui().ActionButton;
       t.Note(invoker.Button->onClick, "clicked");
       // Raises the button's onClick without a press on the button itself.
       invoker.OnClickInvokeButtton();
     },
     {"conditional", "clicked"}},
    {"OneShotActionButton",
     [](EventGlueTest& t) {
       GameObject& object = t.world.ActiveScene()->CreateObject("gate");
       auto& assign = object.AddComponent<fr::ButtonEventsAssign>();
       assign.caption = "Open";
       auto& conditional = object.AddComponent<fr::ConditionalTriggerEvents>();
       t.Note(conditional.OnTriggerEvent, "conditional");
       // Added before the OnButtonClick listener, yet "click" is expected first: the order comes
       // from the component and not from the order of adding.
       assign.AddConditionalEvent(&conditional);
       t.Note(assign.OnButtonClick, "click");
       assign.AssignEvents();
       t.seen.push_back(t.Shown("ActionButton") ? "shown" : "hidden");
       t.seen.push_back(t.Ui().ActionButton->caption);
       // The click runs before its result is pushed, so what the listeners note stands ahead of
       // the outcome in the list. The second click finds the button inactive, because the first
       // one hid it.
       t.seen.push_back(engine::Describe(t.Click("ActionButton")));
       t.seen.push_back(engine::Describe(t.Click("ActionButton")));
     },
     {"shown", "Open", "click", "conditional", engine::Describe(engine::ClickOutcome::Clicked),
      engine::Describe(engine::ClickOutcome::Inactive)}},
    {"TriggerTagsAndTheExitHidingTheButton",
     [](EventGlueTest& t) {
       GameObject& volume = t.Volume("gateVolume", {30, 1, -30}, {2, 2, 2});
       auto& events = volume.AddComponent<fr::TriggerEvents>();
       auto& assign = volume.AddComponent<fr::ButtonEventsAssign>();
       auto& onEnter = volume.AddComponent<fr::ConditionalTriggerEvents>();
       events.AddOnEnterConditionalEvent(&onEnter);
       t.Note(events.OnTriggerEnterEvent, "enter");
       t.Note(onEnter.OnTriggerEvent, "enter conditional");
       t.Note(events.OnTriggerExitEvent, "exit");
       events.OnTriggerEnterEvent.AddListener([&assign] { assign.AssignEvents(); });
       // The horse enters alone first. Nothing may be noted before "horse in", which shows that
       // its tag is passed over.
       GameObject& horse = t.Rider("Horse", {30, 1, -30});
       t.Steps(2);
       t.seen.push_back("horse in");
       GameObject& player = t.Rider("Player", {30, 1, -30});
       t.Steps(2);
       t.seen.push_back(t.Shown("ActionButton") ? "button shown" : "button hidden");
       player.SetWorldPosition({40, 1, -30});
       // Both leave together but one "exit" is expected, the player's. No listener of this case
       // hides the button, so the components must do that themselves.
       horse.SetWorldPosition({40, 1, -30});
       t.Steps(2);
       t.seen.push_back(t.Shown("ActionButton") ? "button shown" : "button hidden");
     },
     {"horse in", "enter", "enter conditional", "button shown", "exit", "button hidden"}},
};

class EventGlueCases : public EventGlueTest, public testing::WithParamInterface<GlueCase> {};

TEST_P(EventGlueCases, FiresAsTheTableSays) {
  GetParam().play(*this);
  EXPECT_EQ(seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Glue, EventGlueCases, testing::ValuesIn(kGlueCases),
                         [](const testing::TestParamInfo<GlueCase>& info) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

class PlatformTest : public EventGlueTest {
 protected:
  void SetUp() override {
    EventGlueTest::SetUp();
    // The raft is made in the last loaded scene, while Rider creates its object in the active one.
    // A release must therefore restore the scene as well as the parent.
    engine::Scene& meadow = *world.loadedScenes().back();
    platform = &meadow.CreateObject("raft");
    platform->localPosition = {30, 0.5f, -30};
    platform->layer = 2;
    auto& box = platform->AddComponent<engine::Collider>();
    box.shape = engine::ColliderShape::kBox;
    box.size = {3, 1, 3};
    box.isTrigger = true;
    auto& child = platform->AddComponent<fr::MakeChildEvent>();
    Note(child.OnTriggerEnterEvent, "adopted");
    Note(child.OnTriggerExitEvent, "released");
    // Half a metre off the raft's centre, so the rider has an offset to keep when it becomes a
    // child.
    rider = &Rider("Player", {30.5f, 0.5f, -30});
    // Read before the steps below, in which the raft adopts the rider.
    home = &rider->scene();
    Steps(2);
  }
  GameObject* platform = nullptr;
  GameObject* rider = nullptr;
  const engine::Scene* home = nullptr;
};

TEST_F(PlatformTest, ARiderIsAdoptedAndReleasedWithItsWorldPoseKept) {
  ASSERT_EQ(rider->parent(), platform);
  EXPECT_NEAR(rider->WorldPosition().x, 30.5f, 1e-5f);
  EXPECT_NEAR(engine::EulerDegrees(rider->WorldRotation()).y, 30, 1e-3f);
  // No frame is run after the move: the rider's world position follows from its parent, so 30.5
  // becomes 31.5 at once.
  platform->localPosition.x += 1;
  EXPECT_NEAR(rider->WorldPosition().x, 31.5f, 1e-5f);
  // The raft now reaches from 29.5 to 32.5, so 40 is well outside, and the exit has to release the
  // rider where it stands.
  rider->SetWorldPosition({40, 0.5f, -30});
  Steps(2);
  EXPECT_EQ(rider->parent(), nullptr);
  EXPECT_EQ(&rider->scene(), home);
  EXPECT_NEAR(rider->WorldPosition().x, 40, 1e-5f);
  EXPECT_NEAR(engine::EulerDegrees(rider->WorldRotation()).y, 30, 1e-3f);
  EXPECT_EQ(seen, (std::vector<std::string>{"adopted", "released"}));
}

TEST_F(PlatformTest, APlatformHiddenOrDestroyedLetsGoOfItsRider) {
  // Hiding must release the rider within the call, without waiting for a trigger exit; a rider
  // still attached would be hidden with the raft.
  platform->SetActive(false);
  EXPECT_EQ(rider->parent(), nullptr);
  EXPECT_EQ(&rider->scene(), home);
  platform->SetActive(true);
  // The rider is still inside the volume, so showing the raft again adopts it anew.
  Steps(2);
  ASSERT_EQ(rider->parent(), platform);
  world.Destroy(*platform);
  // The frames let the destruction take effect. A rider still parented to the raft would be
  // destroyed with it.
  Frames(2);
  EXPECT_FALSE(rider->destroyed());
  EXPECT_EQ(rider->parent(), nullptr);
  EXPECT_EQ(&rider->scene(), home);
}

}  // namespace
}  // namespace freeroam_test
