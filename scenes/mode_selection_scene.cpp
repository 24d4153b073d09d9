#include "scenes/mode_selection_scene.h"

#include <array>
#include <span>
#include <string>

#include "game/content_path.h"
#include "game/frontend/frontend_content.h"
#include "game/frontend/mode_selection.h"
#include "scenes/meadow_backdrop.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using furlong::frontend::ModeEntry;
using furlong::frontend::ModeSelection;
using namespace ui;

struct ModeCard {
  const char* buttonName;
  engine::Color colour;
};

// Derby, steeplechase and free roam, in mode order.
constexpr std::array<ModeCard, furlong::frontend::kModeCount> kCards{{
    {"derbyButton", {0.98f, 0.86f, 0.55f, 1}},
    {"steepleChaseButton", {0.80f, 0.90f, 0.70f, 1}},
    {"freeRoamButton", {0.72f, 0.86f, 0.97f, 1}},
}};

constexpr float kCardSpacing = 390;
constexpr float kCardWidth = 330;
constexpr float kCardHeight = 330;
constexpr float kCardTop = 20;
constexpr float kHighlightMargin = 12;
constexpr engine::Color kPlayColour{0.96f, 0.62f, 0.16f, 1};
constexpr engine::Color kBackColour{0.95f, 0.93f, 0.86f, 1};
constexpr engine::Color kLockShade{0.1f, 0.1f, 0.12f, 0.55f};

// The card pictures, drawn with rectangles on a 250x110 frame.
struct Shape {
  float x, y, width, height;
  engine::Color colour;
};

constexpr engine::Color kSky{0.78f, 0.9f, 0.98f, 1};
constexpr engine::Color kMeadow{0.38f, 0.64f, 0.3f, 1};
constexpr engine::Color kWhite{0.98f, 0.98f, 0.96f, 1};

constexpr std::array kDerbyShapes{
    Shape{0, 0, 250, 110, kSky},
    Shape{0, 84, 250, 26, {0.78f, 0.62f, 0.4f, 1}},
};
constexpr std::array kSteepleChaseShapes{
    Shape{0, 0, 250, 110, kSky},
    Shape{0, 78, 250, 32, kMeadow},
    Shape{70, 50, 110, 32, {0.16f, 0.4f, 0.18f, 1}},
    Shape{60, 44, 130, 6, kWhite},
    Shape{62, 44, 6, 38, kWhite},
    Shape{182, 44, 6, 38, kWhite},
    Shape{195, 92, 50, 10, {0.3f, 0.55f, 0.9f, 1}},
};
constexpr std::array kFreeRoamShapes{
    Shape{0, 0, 250, 110, kSky},
    Shape{0, 55, 250, 55, {0.6f, 0.78f, 0.5f, 1}},
    Shape{120, 38, 130, 72, {0.47f, 0.7f, 0.38f, 1}},
    Shape{0, 82, 250, 28, kMeadow},
    Shape{100, 82, 40, 28, {0.85f, 0.74f, 0.52f, 1}},
    Shape{40, 50, 10, 34, {0.45f, 0.3f, 0.16f, 1}},
    Shape{25, 20, 40, 36, {0.2f, 0.46f, 0.2f, 1}},
};
constexpr std::array<std::span<const Shape>, furlong::frontend::kModeCount> kPictures{
    kDerbyShapes, kSteepleChaseShapes, kFreeRoamShapes};

// The derby's four tiers, class D up to class A.
constexpr std::array<std::pair<const char*, engine::Color>, 4> kClassBadges{{
    {"D", {0.72f, 0.45f, 0.25f, 1}},
    {"C", {0.72f, 0.74f, 0.78f, 1}},
    {"B", {0.95f, 0.78f, 0.2f, 1}},
    {"A", {0.6f, 0.35f, 0.75f, 1}},
}};

void BuildPicture(engine::Scene& scene, engine::GameObject& card, size_t mode) {
  const std::string index = std::to_string(mode);
  auto& picture = Node(scene, &card, "modePicture" + index, TopLeft(40, 84, kCardWidth - 80, 110));
  int part = 0;
  for (const Shape& shape : kPictures[mode])
    Panel(scene, &picture, "modePicture" + index + "Part" + std::to_string(part++),
          TopLeft(shape.x, shape.y, shape.width, shape.height), shape.colour, false);
  if (mode != 0) return;
  for (size_t badge = 0; badge < kClassBadges.size(); ++badge) {
    const auto& [letter, colour] = kClassBadges[badge];
    auto& square = Panel(scene, &picture, std::string("classBadge") + letter,
                         TopLeft(19 + 56 * static_cast<float>(badge), 22, 44, 44), colour, false);
    Text(scene, &square, std::string("classBadgeText") + letter, Fill(), letter, 28, kWhite);
  }
}

float CardCentre(size_t mode) {
  return kCardSpacing * (static_cast<float>(mode) - 1);
}

// The card is the mode's button; a click on a locked card still selects it, so the lock lets
// the pointer through.
engine::Button& BuildCard(engine::Scene& scene, ModeSelection& screen, size_t mode,
                          const ModeEntry& entry) {
  const std::string index = std::to_string(mode);
  const float x = CardCentre(mode);
  auto& highlight = Panel(
      scene, nullptr, "modeHighlight" + index,
      Centered(x, kCardTop, kCardWidth + 2 * kHighlightMargin, kCardHeight + 2 * kHighlightMargin),
      theme::kPointer, false);
  highlight.SetActive(false);
  screen.modeHighlights.emplace_back(highlight);

  auto& card =
      ColouredButton(scene, nullptr, kCards[mode].buttonName,
                     Centered(x, kCardTop, kCardWidth, kCardHeight), "", kCards[mode].colour);
  auto& cardObject = card.gameObject();
  Text(scene, &cardObject, "modeTitle" + index, TopLeft(0, 18, kCardWidth, 50), entry.title, 36);
  BuildPicture(scene, cardObject, mode);
  Text(scene, &cardObject, "modeBlurb" + index, TopLeft(20, 206, kCardWidth - 40, 110), entry.blurb,
       21);

  auto& lock = Panel(scene, &cardObject, "modeLock" + index, Fill(), kLockShade, false);
  Text(scene, &lock, "modeLockText" + index, Centered(0, -10, kCardWidth, 60), "LOCKED", 44,
       theme::kLightText);
  Text(scene, &lock, "modeLockHint" + index, Centered(0, 40, kCardWidth, 40), "Coming soon", 24,
       theme::kLightText);
  screen.modeLocks.emplace_back(lock);
  return card;
}

}  // namespace

void BuildModeSelection(engine::Scene& scene) {
  const auto content =
      furlong::frontend::LoadFrontendContent(furlong::ContentFolder()).modeSelection;
  auto& screen = scene.CreateObject("modeSelection").AddComponent<ModeSelection>();
  for (const ModeEntry& entry : content.modes) screen.modes.push_back(entry.scene);

  MeadowBackdrop(scene);
  TitleText(scene, "titleText", 30, 80, "Choose a mode", 56);
  screen.backButton =
      &ColouredButton(scene, nullptr, "backButton", TopLeft(24, 24, 160, 56), "Back", kBackColour);
  screen.derbyButton = &BuildCard(scene, screen, 0, content.modes[0]);
  screen.steepleChaseButton = &BuildCard(scene, screen, 1, content.modes[1]);
  screen.freeRoamButton = &BuildCard(scene, screen, 2, content.modes[2]);
  screen.playButton = &BigButton(scene, "playButton", AnchoredAt(0.5f, 1, 0, -66, 340, 90), "PLAY",
                                 kPlayColour, 44);

  auto& playHint = PointerHint(scene, "firstPlayTut", Centered(CardCentre(0), -195, 330, 50),
                               content.playHint, HintSide::Below);
  auto& upgradeHint = PointerHint(scene, "firstUpgradeTut", TopLeft(24, 90, 300, 84),
                                  content.upgradeHint, HintSide::Above);
  playHint.SetActive(false);
  upgradeHint.SetActive(false);
  screen.firstPlayTut = &playHint;
  screen.firstUpgradeTut = &upgradeHint;

  screen.commingSoonPanel = &DismissablePanel(scene, "commingSoonPanel", content.comingSoonText,
                                              "commingSoonCloseButton");
  screen.loading = &LoadingOverlay(scene, nullptr);
}

}  // namespace scenes
