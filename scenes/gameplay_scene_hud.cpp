/*
 * Builds what the player sees and presses during a race: read-outs, held buttons, start-up meter,
 * finish banner, position strip and pause panel. The builders store references to their parts in
 * RaceManager, which can then fill, show and hide them. Control flows back through button
 * listeners, which hold an engine::Ref to the manager and call it only while that reference tests
 * true. BuildRaceDisplay has to run before BuildRaceControls, which uses race.raceDisplay as a
 * parent. Where parts overlap, the one made later is drawn on top, so the order of creation
 * matters.
 */
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/ui.h"
#include "game/race/position_strip.h"
#include "game/race/race_content.h"
#include "scenes/gameplay_scene.h"
#include "scenes/gameplay_scene_parts.h"
#include "scenes/ui_kit.h"

namespace scenes::gameplay_parts {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectLayout;
using engine::Scene;
using namespace ui;

// Where the meter's zones change, as shares of its range: the opponents start in the last two.
constexpr float kFairFrom = 0.4f;
constexpr float kFastFrom = 0.76f;

// A dark read-out with a small caption over its value.
engine::Label& ReadOut(Scene& scene, GameObject& display, const std::string& name,
                       RectLayout layout, const std::string& caption) {
  // The size in `layout` is read as the pill's real width and height, so pass a fixed size and not
  // one stretched by its anchors. In a pill 96 high the value starts at 26 and is 66 high, which
  // leaves 4 free at the bottom.
  auto& pill = Panel(scene, &display, name + "Pill", layout, theme::kPill, false);
  Text(scene, &pill, name + "Caption", TopLeft(0, 4, layout.size.x, 24), caption, 18, theme::kGold);
  return Text(scene, &pill, name, TopLeft(0, 26, layout.size.x, layout.size.y - 30), "", 40,
              theme::kLightText);
}

// Turns a press into control(true) and a release into control(false), so the control is on for as
// long as the button is held. The listeners capture the Ref by value because they run long after
// this call has returned.
void Hold(engine::Button& button, const engine::Ref<RaceManager>& race,
          void (RaceManager::*control)(bool)) {
  button.onPress.AddListener([race, control] {
    if (race) (race.get()->*control)(true);
  });
  button.onRelease.AddListener([race, control] {
    if (race) (race.get()->*control)(false);
  });
}

engine::Button& HeldButton(Scene& scene, GameObject& group, const std::string& name,
                           RectLayout layout, const std::string& caption, Color colour,
                           const engine::Ref<RaceManager>& race,
                           void (RaceManager::*control)(bool)) {
  auto& button = ColouredButton(scene, &group, name, layout, caption, colour);
  // Held while racing: their own effects tell what they do.
  button.clickSound = false;
  Hold(button, race, control);
  return button;
}

// A coloured strip under the meter's track from one share of its range to another.
void Zone(Scene& scene, GameObject& meter, const std::string& name, float from, float to,
          Color colour) {
  // The anchors stretch the strip between the two shares, so its own width is 0. On the meter, 540
  // wide, the fair zone runs from 216 to 410.4.
  Panel(scene, &meter, name, {{from, 1}, {to, 1}, {0, 0}, {0, 2}, {0, 10}}, colour, false);
}

}  // namespace

void BuildRaceDisplay(Scene& scene, RaceManager& race) {
  auto& display = Node(scene, nullptr, "raceDisplay", Fill());
  race.raceDisplay = &display;
  race.playerPositionText =
      &ReadOut(scene, display, "playerPositionText", Pinned(0, 0, 24, 20, 170, 96), "POSITION");
  race.remainingDistanceText = &ReadOut(scene, display, "remainingDistanceText",
                                        Pinned(0.5f, 0, 0, 20, 220, 96), "TO THE LINE");
  // Ends 110 from the right edge to leave room for the pause button, which takes up 24 to 96 from
  // that edge.
  race.playerSpeedText =
      &ReadOut(scene, display, "playerSpeedText", Pinned(1, 0, -110, 20, 170, 96), "SPEED");

  auto& stamina =
      Panel(scene, &display, "staminaPill", Pinned(0.5f, 1, 0, -24, 460, 70), theme::kPill, false);
  Text(scene, &stamina, "staminaCaption", TopLeft(0, 4, 460, 24), "STAMINA", 18, theme::kGold);
  auto& bar = MakeSlider(scene, &stamina, "staminaSlider", TopLeft(24, 32, 412, 28), 0, 1, 0);
  // The bar is a read-out, so it takes no input from the player.
  bar.interactable = false;
  race.staminaSlider = &bar;
}

// Offsets count inwards from the pinned corner. The left button spans 24 to 174 and the right one
// starts at 190, a gap of 16; the look-back button above them is 316 wide, which is both buttons
// and the gap. Change one of these and the others must follow.
void BuildRaceControls(Scene& scene, RaceManager& race) {
  const engine::Ref<RaceManager> controller = &race;
  auto& group = Node(scene, nullptr, "raceControls", Fill());
  HeldButton(scene, group, race_objects::kMoveLeftButton, Pinned(0, 1, 24, -24, 150, 120), "\u00AB",
             theme::kLaneButton, controller, &RaceManager::MoveLeft);
  HeldButton(scene, group, race_objects::kMoveRightButton, Pinned(0, 1, 190, -24, 150, 120),
             "\u00BB", theme::kLaneButton, controller, &RaceManager::MoveRight);
  HeldButton(scene, group, race_objects::kLookBackButton, Pinned(0, 1, 24, -160, 316, 56),
             "LOOK BACK", theme::kLaneButton, controller, &RaceManager::LookBack);
  race.slowDownButton =
      &HeldButton(scene, group, race_objects::kSlowDownButton, Pinned(1, 1, -250, -24, 150, 120),
                  "SLOW", theme::kSlowButton, controller, &RaceManager::SlowDown);
  HeldButton(scene, group, race_objects::kSprintButton, Pinned(1, 1, -24, -24, 210, 150), "SPRINT",
             theme::kBoostButton, controller, &RaceManager::SprintState);
  auto& boost =
      MakeSlider(scene, &group, "staminaSlider2", Pinned(1, 1, -24, -184, 210, 24), 0, 1, 0);
  boost.interactable = false;
  // Hidden in its own right as well as through the group, so showing the group does not bring this
  // bar up; it has to be switched on separately.
  boost.gameObject().SetActive(false);
  race.staminaSlider2 = &boost;
  group.SetActive(false);
  race.raceControls = &group;

  // A child of the display and not of the control group, so it shows and hides with the read-outs.
  auto& pause = ColouredButton(scene, race.raceDisplay.get(), race_objects::kPauseButton,
                               Pinned(1, 0, -24, 36, 72, 64), "II", theme::kLaneButton);
  pause.onClick.AddListener([controller] {
    if (controller) controller->Pause();
  });
  race.pauseButton = &pause.gameObject();
}

// The meter sits low, beside its start button, so the field stays in view above it. Its panel
// and caption ride on the start button so that they go with it; the meter is made after them
// to be drawn over the panel.
void BuildStartupMeter(Scene& scene, RaceManager& race) {
  const engine::Ref<RaceManager> controller = &race;
  auto& start = BigButton(scene, race_objects::kStartRaceButton, Centered(330, 206, 200, 96),
                          "START", theme::kStartButton, 40);
  start.onClick.AddListener([controller] {
    if (controller) controller->PlayerStartingSpeedSet();
  });
  race.startRaceButton = &start;
  auto& face = start.gameObject();
  // Offsets here count from the centre of the start button. That centre is at x 330, and 330 - 420
  // = -90 is the x given to the slider below, so the panel lies right behind the meter. Move the
  // button and the slider has to move with it.
  Panel(scene, &face, "startupMeterBack", Centered(-420, 0, 600, 112), theme::kPill, false);
  Text(scene, &face, "startupMeterCaption", Centered(-420, -34, 580, 36), "SET YOUR START SPEED",
       26, theme::kLightText);
  race.startRaceTut = &PointerHint(scene, &face, "startRaceTut", Centered(0, -82, 250, 50),
                                   "Press START now!", HintSide::Above);

  // The slider has no parent, so hiding the start button takes the panel, caption and hint away
  // but leaves the slider on screen; it needs switching by itself.
  auto& meter = MakeSlider(scene, nullptr, "startupSlider", Centered(-90, 214, 540, 40), 0, 1, 0);
  meter.interactable = false;
  Zone(scene, meter.gameObject(), "startupMeterSlowZone", 0, kFairFrom, theme::kSlowZone);
  Zone(scene, meter.gameObject(), "startupMeterFairZone", kFairFrom, kFastFrom, theme::kFairZone);
  Zone(scene, meter.gameObject(), "startupMeterFastZone", kFastFrom, 1, theme::kFastZone);
  race.startupSlider = &meter;
}

void BuildFinishBanner(Scene& scene, RaceManager& race) {
  auto& banner =
      Panel(scene, nullptr, "finishBanner", Pinned(0.5f, 0, 0, 60, 560, 150), theme::kPill, false);
  Panel(scene, &banner, "finishBannerEdge", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 8}},
        theme::kGold, false);
  race.finishBannerText = &Text(scene, &banner, "finishBannerText", Fill(), "", 96, theme::kGold);
  banner.SetActive(false);
  race.finishBanner = &banner;
}

// A bar from the stretch's start to the line with a marker per horse in its jockey's colour;
// the player's marker is the tall one.
void BuildPositionStrip(Scene& scene, RaceManager& race) {
  auto& holder = Node(scene, nullptr, "positionStrip", Pinned(0.5f, 0, 0, 128, 640, 44));
  // The component sits on the holder while only the bar beneath it is hidden at the end, so the
  // component's own object stays active when the strip is out of sight.
  auto& strip = holder.AddComponent<furlong::race::PositionStrip>();
  strip.race = &race;
  auto& bar = Panel(scene, &holder, "positionStripBar", Fill(), theme::kPill, false);
  strip.bar = &bar;
  // Stretched across the bar but 40 narrower, so 20 is left free at either end: 600 of the 640. A
  // marker is 16 wide and centred on its point, so it stays inside the bar even at the very ends
  // of the line.
  auto& line = Node(scene, &bar, "positionStripTrack",
                    {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, 4}});
  line.AddComponent<engine::Image>().color = theme::kLightText;
  Panel(scene, &line, "positionStripLine", {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {6, 34}},
        theme::kLightText, false);
  const auto spot = [](float height) -> RectLayout {
    return {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, height}};
  };
  std::vector<engine::Ref<GameObject>> opponents;
  for (size_t i = 0; i < furlong::race::kOpponentCount; ++i)
    opponents.emplace_back(
        Panel(scene, &line, Indexed("positionStripMarkers", i), spot(16), theme::kGold, false));
  // Made last, so that it is drawn over the others.
  strip.markers.emplace_back(
      Panel(scene, &line, "positionStripPlayer", spot(36), theme::kGold, false));
  // The list order differs from the drawing order: the player's marker is at index 0 and the
  // opponents follow from index 1, though the player's was created last.
  strip.markers.insert(strip.markers.end(), opponents.begin(), opponents.end());
  bar.SetActive(false);
}

void BuildPausePanel(Scene& scene, RaceManager& race) {
  const engine::Ref<RaceManager> controller = &race;
  // The card is a child of the full-screen dimmer, so one switch on this panel shows or hides the
  // whole pause screen.
  auto& panel = Panel(scene, nullptr, "pausePanel", Fill(), theme::kDimmer, true);
  auto& card = Panel(scene, &panel, "pauseCard", Centered(0, 0, 520, 300), theme::kPanel, true);
  Text(scene, &card, "pauseTitle", TopLeft(0, 30, 520, 70), "PAUSED", 52);
  Text(scene, &card, "pauseHint", TopLeft(0, 100, 520, 40), "The field is waiting for you.", 24,
       theme::kAccent);
  auto& resume = ColouredButton(scene, &card, race_objects::kResumeButton, Centered(0, 80, 260, 76),
                                "Resume", theme::kStartButton);
  resume.onClick.AddListener([controller] {
    if (controller) controller->Resume();
  });
  panel.SetActive(false);
  race.pausePanel = &panel;
}

}  // namespace scenes::gameplay_parts
