/*
 * Checks how pointer events find the widget under them and what that widget then reports. Buttons
 * made by the fixture append a line to the shared `seen` list, so one comparison proves both which
 * events fired and in what order. Some tests send raw points, which must land inside a widget's
 * rectangle; others name a button and read back why a click was refused. Anchoring, event
 * listeners and slider dragging are checked here as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui_input.h"
#include "tests/engine/world_fixture.h"

namespace {

using engine::Button;
using engine::ClickOutcome;
using engine::RectLayout;
using engine::Vec2;

// With anchors and pivot at zero, x and y are the top-left corner in canvas units, whatever the
// canvas size.
RectLayout At(float x, float y, float width, float height) {
  return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {width, height}};
}

class UiPointerTest : public WorldTest {
 protected:
  engine::GameObject& Widget(const std::string& name, RectLayout layout,
                             engine::GameObject* parent = nullptr) {
    auto& object = world.CreateObject(name, parent);
    object.AddComponent<engine::UiRect>().layout = layout;
    return object;
  }
  Button& MakeButton(const std::string& name, RectLayout layout) {
    auto& button = Widget(name, layout).AddComponent<Button>();
    // Each listener copies `name`, since the caller's string may be gone by the time the event
    // fires.
    button.onPress.AddListener([this, name] { seen.push_back(name + " press"); });
    button.onRelease.AddListener([this, name] { seen.push_back(name + " release"); });
    button.onClick.AddListener([this, name] { seen.push_back(name + " click"); });
    return button;
  }
};

// One row per pointer sequence of the routing table in ui_input.h.
struct PointerCase {
  const char* name;
  Vec2 down;
  Vec2 up;
  std::vector<std::string> expected;
};

class PointerTable : public UiPointerTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerTable, RoutesLikeATouchScreen) {
  MakeButton("ok", At(100, 100, 200, 80));
  MakeButton("disabled", At(400, 100, 200, 80)).interactable = false;
  // The blocker spans x 700 to 900 and y 100 to 300. Creation order sets the stacking, so both
  // later buttons lie above it: (710, 110) meets only "under" of the two, (760, 160) meets both,
  // and (710, 250) meets the blocker alone.
  auto& blocker = Widget("blocker", At(700, 100, 200, 200)).AddComponent<engine::Image>();
  blocker.raycastTarget = true;
  MakeButton("under", At(700, 100, 100, 80));
  MakeButton("over", At(750, 150, 100, 80));  // created last: drawn above the blocker

  const auto& row = GetParam();
  // A click needs both ends on the button: dragOff goes down on "ok" and up at (600, 600), so the
  // button is released but not clicked.
  pointer.Down(row.down);
  pointer.Up(row.up);
  EXPECT_EQ(seen, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PointerTable,
    ::testing::Values(
        PointerCase{"tap", {150, 120}, {160, 130}, {"ok press", "ok release", "ok click"}},
        PointerCase{"dragOff", {150, 120}, {600, 600}, {"ok press", "ok release"}},
        PointerCase{"notInteractable", {450, 120}, {450, 120}, {}},
        PointerCase{"empty", {20, 20}, {20, 20}, {}},
        PointerCase{"upWithoutDown", {20, 20}, {150, 120}, {}},
        // "under" was created after the blocker, so it is on top of it and takes the tap...
        PointerCase{"laterSiblingOnTop",
                    {710, 110},
                    {710, 110},
                    {"under press", "under release", "under click"}},
        // ...and "over" covers "under" where they overlap.
        PointerCase{
            "topmostWins", {760, 160}, {760, 160}, {"over press", "over release", "over click"}},
        PointerCase{"blockingPanelStopsIt", {710, 250}, {710, 250}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiPointerTest, ButtonUnderABlockingPanelIsCovered) {
  auto& button = MakeButton("beneath", At(100, 100, 200, 80));
  auto& panel = Widget("loading", At(0, 0, 1280, 720)).AddComponent<engine::Image>();
  panel.raycastTarget = true;
  // The panel was created later and spans the button, so the click is refused before any event;
  // `seen` at the end holds the three events of the second click alone.
  EXPECT_EQ(pointer.Click(button), ClickOutcome::Covered);
  panel.gameObject().SetActive(false);
  EXPECT_EQ(pointer.Click(button), ClickOutcome::Clicked);
  EXPECT_EQ(seen, (std::vector<std::string>{"beneath press", "beneath release", "beneath click"}));
}

TEST_F(UiPointerTest, GroupsGateWhatLiesBelowThem) {
  auto& root = Widget("panel", At(0, 0, 1280, 720));
  auto& group = root.AddComponent<engine::Group>();
  auto& button = Widget("inside", At(10, 10, 100, 50), &root).AddComponent<Button>();

  group.interactable = false;
  EXPECT_EQ(pointer.Click(button), ClickOutcome::NotInteractable);
  group.interactable = true;
  // Without raycast blocking the pointer finds no button at all, which is reported as Covered
  // although nothing lies above it.
  group.blocksRaycasts = false;
  EXPECT_EQ(pointer.Click(button), ClickOutcome::Covered);
  group.blocksRaycasts = true;
  root.SetActive(false);
  EXPECT_EQ(pointer.Click(button), ClickOutcome::Inactive);
}

TEST_F(UiPointerTest, PressAndReleaseAreSeparateEvents) {
  auto& button = MakeButton("gas", At(0, 0, 100, 100));
  EXPECT_EQ(pointer.Press(button), ClickOutcome::Clicked);
  EXPECT_EQ(seen, (std::vector<std::string>{"gas press"}));
  // The button stays the pressed one until Release, which sends release and then click and clears
  // it.
  EXPECT_EQ(pointer.pressed(), &button);
  pointer.Release();
  EXPECT_EQ(seen, (std::vector<std::string>{"gas press", "gas release", "gas click"}));
  EXPECT_EQ(pointer.pressed(), nullptr);
}

TEST_F(UiPointerTest, TheWorldHearsOfEveryPressAfterTheButtonItself) {
  auto& button = MakeButton("gas", At(0, 0, 100, 100));
  world.buttonPressed().AddListener(
      [this](Button& pressed) { seen.push_back("world heard " + pressed.gameObject().name); });
  EXPECT_EQ(pointer.Click(button), ClickOutcome::Clicked);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"gas press", "world heard gas", "gas release", "gas click"}));
  button.interactable = false;
  EXPECT_EQ(pointer.Click(button), ClickOutcome::NotInteractable);
  // Still the four entries of the first click: a refused one reaches neither the button's
  // listeners nor the world's.
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(UiPointerTest, ClickHandlerThatLoadsASceneRunsToItsEnd) {
  world.RegisterScene("Next", [](engine::Scene& scene) { scene.CreateObject("next"); });
  world.RegisterScene("First", [](engine::Scene&) {});
  world.LoadScene("First");
  auto& button = MakeButton("go", At(0, 0, 100, 100));
  button.onClick.AddListener([this] {
    // The listener still uses `this` after asking for the scene, so its captures must outlive the
    // load.
    world.LoadScene("Next");
    seen.push_back("after load call");
  });
  EXPECT_EQ(pointer.Click(button), ClickOutcome::Clicked);
  EXPECT_EQ(seen.back(), "after load call");
  EXPECT_EQ(world.ActiveScene()->name(), "Next");
}

TEST(UiRectTest, AnchorsKeepEdgesWhenTheCanvasChangesShape) {
  testing_support::TempFolder folder;
  engine::World world({folder.Path(), 1});
  auto& corner = world.CreateObject("corner").AddComponent<engine::UiRect>();
  // Pinned to the top right: at 1280 wide the right edge is 1270, at 1600 it is 1590.
  corner.layout = {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 40}};
  auto& stretch = world.CreateObject("bar").AddComponent<engine::UiRect>();
  // Anchored along the whole bottom edge, so a width of 0 means nothing beyond the canvas width,
  // and the bar runs from y 660 to 720.
  stretch.layout = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}};

  for (Vec2 canvas : {Vec2{1280, 720}, Vec2{1600, 720}}) {
    const auto c = corner.Resolve(canvas);
    EXPECT_FLOAT_EQ(c.x + c.width, canvas.x - 10);
    EXPECT_FLOAT_EQ(c.y, 10);
    const auto s = stretch.Resolve(canvas);
    EXPECT_FLOAT_EQ(s.width, canvas.x);
    EXPECT_FLOAT_EQ(s.y + s.height, canvas.y);
  }
}

}  // namespace

namespace {

TEST(EventTest, SceneWiringSurvivesAControllerRebindingItsButton) {
  engine::Event<> event;
  std::vector<std::string> calls;
  event.AddPersistentListener([&] { calls.push_back("scene"); });
  event.AddListener([&] { calls.push_back("old"); });
  // Drops the listeners added at run time; the persistent one stays.
  event.RemoveAllListeners();
  event.AddListener([&] { calls.push_back("controller"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "controller"}));
}

}  // namespace

namespace {

TEST_F(UiPointerTest, DraggingASliderSetsItsValueFromThePointer) {
  auto& slider = Widget("volume", At(100, 100, 200, 20)).AddComponent<engine::Slider>();
  slider.Initialize(0, 1, 1);
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  pointer.Down({150, 110});
  pointer.Move({400, 110});
  pointer.Up({400, 110});
  pointer.Move({100, 110});
  // (150 - 100) / 200 = 0.25, and 400 is past the right end at 300, so it is cut to 1. The up at
  // the same point reports no second 1, and a move after it changes nothing.
  EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f}));
  slider.interactable = false;
  pointer.Down({100, 110});
  // x 100 is the left end and would give 0 on a slider that takes input.
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

}  // namespace
