/*
 * Builds the mission widgets in a scene and gathers pointers to them in one MissionScreen, which
 * the level builder then shares out among the managers and cut-scenes. The texts that missions
 * fill start as empty strings, so nothing here depends on mission content. Countdown labels are
 * made separately, one per call, under an object the caller supplies.
 */
#include "engine/tween_panel.h"
#include "scenes/free_roam_scene_missions.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Scene;

constexpr engine::Color kBoxShade{0.1f, 0.08f, 0.06f, 0.88f};
constexpr engine::Color kNamePlate{0.85f, 0.55f, 0.12f, 1};

void DialogueBox(Scene& scene, MissionScreen& screen) {
  GameObject& box = ui::Node(scene, nullptr, "DialogueBox", ui::Pinned(0.5f, 1, 0, -24, 900, 200));
  box.AddComponent<engine::Group>();
  auto& tween = box.AddComponent<engine::TweenPanel>();
  // Closed, the box sits 260 units lower. It is 200 tall, rests 24 above the bottom edge, and its
  // name plate rises 22 above it, so 246 units have to leave the screen and 260 clears them.
  tween.closedOffset = {0, 260};
  screen.dialogueBox = &tween;
  ui::Panel(scene, &box, "dialogueBoxShade", ui::Fill(), kBoxShade, true);
  GameObject& plate =
      ui::Panel(scene, &box, "namePlate", ui::Pinned(0, 0, 24, -22, 260, 48), kNamePlate, false);
  screen.nameText = &ui::Text(scene, &plate, "nameText", ui::Fill(), "", 26, ui::theme::kWhite);
  screen.dialogueText = &ui::Text(scene, &box, "dialogueText", ui::Pinned(0, 0, 32, 44, 700, 130),
                                  "", 26, ui::theme::kLightText, engine::TextAlign::Left);
  screen.continueButton =
      &ui::ColouredButton(scene, &box, "continueButton", ui::Pinned(1, 1, -24, -20, 150, 60),
                          "Next", ui::theme::kPrimaryButton);
}

void MissionCardPanel(Scene& scene, MissionScreen& screen) {
  GameObject& card = ui::Panel(scene, nullptr, "missionCard", ui::Pinned(0, 0, 24, 80, 380, 96),
                               ui::theme::kPill, false);
  screen.card = &card;
  screen.cardTitle = &ui::Text(scene, &card, "missionTitle", ui::Pinned(0, 0, 16, 8, 350, 36), "",
                               26, ui::theme::kGold, engine::TextAlign::Left);
  screen.cardObjective =
      &ui::Text(scene, &card, "missionObjective", ui::Pinned(0, 0, 16, 46, 350, 40), "", 20,
                ui::theme::kLightText, engine::TextAlign::Left);
}

}  // namespace

MissionScreen BuildMissionScreen(Scene& scene) {
  MissionScreen screen{};
  MissionCardPanel(scene, screen);
  DialogueBox(scene, screen);
  screen.caption = &ui::Text(scene, nullptr, "cutsceneCaption",
                             ui::Pinned(0.5f, 1, 0, -60, 900, 60), "", 34, ui::theme::kWhite);
  screen.skipButton =
      &ui::ColouredButton(scene, nullptr, "skipButton", ui::Pinned(1, 0, -30, 110, 150, 60), "Skip",
                          ui::theme::kPlainButton);
  screen.skipButton->gameObject().SetActive(false);
  GameObject& fader = ui::Panel(scene, nullptr, "fader", ui::Fill(), {0, 0, 0, 1}, true);
  screen.fader = &fader.AddComponent<engine::Group>();
  // The black panel covers the whole screen and stays active, so it must start fully transparent
  // and let clicks through, or it would hide and block everything until the first fade.
  screen.fader->alpha = 0;
  screen.fader->blocksRaycasts = false;
  return screen;
}

engine::Label& BuildCountdownLabel(Scene& scene, GameObject& countdown) {
  GameObject& pill = ui::Panel(scene, &countdown, countdown.name + "Text",
                               ui::Pinned(0.5f, 0, 0, 24, 160, 72), ui::theme::kPill, false);
  // The label sits on the pill itself, so switching the label's object on or off shows or hides
  // the background with it.
  auto& label = pill.AddComponent<engine::Label>();
  label.fontSize = 44;
  label.color = ui::theme::kGold;
  pill.SetActive(false);
  return label;
}

}  // namespace scenes
