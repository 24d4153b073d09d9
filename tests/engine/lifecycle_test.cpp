/*
 * Checks the order and timing of component callbacks, mostly by having Recorder append each one to
 * a list and comparing the whole list. Tests build objects in the fixture's world, often clear the
 * list after setup, then switch, destroy, load or run frames. Frame lengths matter: the frame of
 * 0.02 is expected to give one FixedUpdate and the shorter ones none, which keeps it out of the
 * other lists. Destroying an object or loading a scene from inside an Update waits until the
 * running pass or frame is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/world_fixture.h"

namespace {

using engine::Component;
using engine::GameObject;

// Records every callback with the object's name.
class Recorder : public Component {
 public:
  // The list is held by reference and written up to OnDestroy, so it has to outlive the component.
  explicit Recorder(std::vector<std::string>& log) : _log(log) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Unfocus"); }

 private:
  void Note(const char* what) { _log.push_back(gameObject().name + "." + what); }
  std::vector<std::string>& _log;
};

using Lifecycle = WorldTest;

TEST_F(Lifecycle, SceneObjectsWakeAfterTheBuildParentsFirstThenRunInFrameOrder) {
  world.RegisterScene("A", [&](engine::Scene& scene) {
    auto& parent = scene.CreateObject("parent");
    parent.AddComponent<Recorder>(seen);
    scene.CreateObject("child", &parent).AddComponent<Recorder>(seen);
    // Last step of the builder, so its place at the head of the list shows that nothing woke
    // during the build.
    seen.push_back("built");
  });
  world.LoadScene("A");
  world.Frame(0.02);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "built", "parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable",
                      "parent.Start", "child.Start", "parent.FixedUpdate", "child.FixedUpdate",
                      "parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationDoesNotWakeAgain) {
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent);
  child.AddComponent<Recorder>(seen);
  // Drops the Awake and OnEnable from attaching. No frame has run yet, so Start is still due and
  // turns up after the reactivation.
  seen.clear();

  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  world.Frame(0.01);
  parent.SetActive(true);
  world.Frame(0.001);
  EXPECT_EQ(seen, (std::vector<std::string>{"child.OnDisable", "child.OnEnable", "child.Start",
                                            "child.Update", "child.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenFirstActivated) {
  world.RegisterScene("A", [&](engine::Scene& scene) {
    auto& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<Recorder>(seen);
    // Switched off before the build ends, so the object is inactive when the scene wakes.
    hidden.SetActive(false);
  });
  world.LoadScene("A");
  Frames(2);
  EXPECT_TRUE(seen.empty());
  // FindObject on the world passes over inactive objects; the scene's own Find still reaches them.
  EXPECT_EQ(world.FindObject("hidden"), nullptr);
  // Awake and OnEnable come from SetActive itself; Start would wait for a frame.
  world.ActiveScene()->Find("hidden")->SetActive(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateTakesEffectAfterTheTraversal) {
  struct Killer : Component {
    // Reads as empty once its object is destroyed, which is checked at the end.
    engine::Ref<GameObject> victim;
    void Update() override {
      if (victim) world().Destroy(*victim);
    }
  };
  auto& killer = world.CreateObject("killer").AddComponent<Killer>();
  auto& victim = world.CreateObject("victim");
  victim.AddComponent<Recorder>(seen);
  // Gets the victim's Start out of the way before the list is cleared.
  Frames(1);
  killer.victim = &victim;
  seen.clear();
  world.Frame(0.001);
  // The victim still gets this frame's Update (it comes later in the same traversal).
  EXPECT_EQ(seen,
            (std::vector<std::string>{"victim.Update", "victim.OnDisable", "victim.OnDestroy"}));
  // The list holds no LateUpdate: the destruction falls between the Update pass and the LateUpdate
  // pass.
  EXPECT_FALSE(killer.victim);
  EXPECT_EQ(world.FindObject("victim"), nullptr);
}

TEST_F(Lifecycle, SceneLoadDestroysTheOldSceneButKeepsPersistentObjects) {
  world.RegisterScene("A", [&](engine::Scene& scene) {
    scene.CreateObject("a").AddComponent<Recorder>(seen);
    scene.CreateObject("keeper").AddComponent<Recorder>(seen);
  });
  world.RegisterScene(
      "B", [&](engine::Scene& scene) { scene.CreateObject("b").AddComponent<Recorder>(seen); });
  world.LoadScene("A");
  // Moves keeper to the persistent scene, so loading B neither disables it nor wakes it again.
  world.DontDestroyOnLoad(*world.FindObject("keeper"));
  seen.clear();
  world.LoadScene("B");
  // The objects of A are disabled and destroyed before those of B wake.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable"}));
  EXPECT_EQ(world.ActiveScene()->name(), "B");
  ASSERT_NE(world.FindObject("keeper"), nullptr);
  EXPECT_EQ(&world.FindObject("keeper")->scene(), &world.persistentScene());
}

TEST_F(Lifecycle, LoadRequestedDuringAFrameHappensAtItsEnd) {
  struct Loader : Component {
    // Loading at once would destroy this component while its own Update is running, so the request
    // is kept for the end of the frame.
    void Update() override { world().LoadScene("B"); }
  };
  world.RegisterScene("A",
                      [](engine::Scene& scene) { scene.CreateObject("a").AddComponent<Loader>(); });
  world.RegisterScene("B", [](engine::Scene& scene) { scene.CreateObject("b"); });
  world.LoadScene("A");
  world.Frame(kFrame);
  EXPECT_EQ(world.ActiveScene()->name(), "B");
}

TEST_F(Lifecycle, RegisteredScenesAreListedByNameOnce) {
  world.RegisterScene("Stable", [](engine::Scene&) {});
  world.RegisterScene("Derby", [](engine::Scene&) {});
  world.RegisterScene("Stable", [](engine::Scene&) {});
  // Registering Stable twice leaves one entry, and the names come back sorted, not in the order of
  // registration.
  EXPECT_EQ(world.SceneNames(), (std::vector<std::string>{"Derby", "Stable"}));
}

TEST_F(Lifecycle, UnknownSceneIsAnErrorAndChangesNothing) {
  engine::LogCapture capture;
  world.RegisterScene("A", [](engine::Scene& scene) { scene.CreateObject("a"); });
  world.LoadScene("A");
  world.LoadScene("Nowhere");
  EXPECT_EQ(world.ActiveScene()->name(), "A");
  EXPECT_TRUE(capture.ContainsFragment("Nowhere"));
}

TEST_F(Lifecycle, FailingBuilderLeavesNoHalfBuiltScene) {
  engine::LogCapture capture;
  world.RegisterScene("Broken", [](engine::Scene& scene) {
    scene.CreateObject("first");
    throw std::runtime_error("content/coats.json: entry 3 has no colour");
  });
  // The builder's exception does not leave LoadScene; its text ends up in sceneLoadError, and the
  // object made before the throw does not become part of an active scene.
  world.LoadScene("Broken");
  EXPECT_EQ(world.ActiveScene(), nullptr);
  EXPECT_NE(world.sceneLoadError().find("entry 3"), std::string::npos);
}

TEST_F(Lifecycle, AsyncLoadReportsProgressThenActivates) {
  world.RegisterScene("A", [](engine::Scene& scene) { scene.CreateObject("a"); });
  world.RegisterScene("B", [](engine::Scene& scene) { scene.CreateObject("b"); });
  world.LoadScene("A");
  auto load = world.LoadSceneAsync("B");
  // Holds the load at 0.9 while frames pass, with A still active; once released, one frame
  // completes it.
  load->allowSceneActivation = false;
  Frames(10);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(world.ActiveScene()->name(), "A");
  load->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(world.ActiveScene()->name(), "B");
}

TEST_F(Lifecycle, FocusReachesLiveComponents) {
  world.CreateObject("a").AddComponent<Recorder>(seen);
  seen.clear();
  world.SetFocus(false);
  world.SetFocus(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"a.Unfocus", "a.Focus"}));
}

TEST_F(Lifecycle, ClosingLosesFocusOnceAndQuits) {
  world.CreateObject("a").AddComponent<Recorder>(seen);
  const struct {
    const char* name;
    bool focusLostFirst;
  } cases[] = {{"focused", false}, {"focus lost before", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Close leaves the world unfocused, so each round has to regain focus first.
    world.SetFocus(true);
    if (c.focusLostFirst) world.SetFocus(false);
    seen.clear();
    world.Close();
    EXPECT_EQ(seen, c.focusLostFirst ? std::vector<std::string>{}
                                     : std::vector<std::string>{"a.Unfocus"});
    EXPECT_FALSE(world.focused());
    EXPECT_TRUE(world.quitRequested());
  }
}

}  // namespace

// Switches the targets off and on again, or off, and attaches a new component, all from its
// Update.
class Switcher : public Component {
 public:
  // Targets for the next Update; they must be alive then, since the pointers are not checked.
  std::vector<Component*> offAndOn, off;
  std::vector<std::string>* attachLogTo = nullptr;

 protected:
  void Update() override {
    for (auto* target : offAndOn) {
      target->SetEnabled(false);
      target->SetEnabled(true);
    }
    for (auto* target : off) target->SetEnabled(false);
    if (attachLogTo) world().CreateObject("late").AddComponent<Recorder>(*attachLogTo);
    // One use only, so the following frame runs undisturbed.
    offAndOn.clear();
    off.clear();
    attachLogTo = nullptr;
  }
};

TEST_F(Lifecycle, SwitchesDuringAPassKeepSceneOrder) {
  auto& early = world.CreateObject("early").AddComponent<Recorder>(seen);
  auto& switcher = world.CreateObject("switcher").AddComponent<Switcher>();
  auto& later = world.CreateObject("later").AddComponent<Recorder>(seen);
  auto& last = world.CreateObject("last").AddComponent<Recorder>(seen);
  Frames(1);
  // early has already had its Update when the switcher runs; later and last have not.
  switcher.offAndOn = {&early, &later};
  switcher.off = {&last};
  switcher.attachLogTo = &seen;
  seen.clear();
  world.Frame(0.001);
  // Each component runs at most once a pass, in scene order: the earlier one has had its
  // Update, the later one still gets it, the switched-off one and the new one do not.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "early.Update", "early.OnDisable", "early.OnEnable", "later.OnDisable",
                      "later.OnEnable", "last.OnDisable", "late.Awake", "late.OnEnable",
                      "later.Update", "early.LateUpdate", "later.LateUpdate", "late.LateUpdate"}));
  seen.clear();
  world.Frame(0.001);
  // late joined in the first frame's LateUpdate pass without a Start; it gets Start here, ahead of
  // the whole Update pass.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"late.Start", "early.Update", "later.Update", "late.Update",
                                      "early.LateUpdate", "later.LateUpdate", "late.LateUpdate"}));
}
