/*
 * Builds the mode selection scene: three cards side by side, with the play button, tutorial
 * pointers and overlays around them. One mode index ties everything together: it picks a card's
 * name, colour and picture from the tables, its texts from the loaded content and its place on the
 * screen. The ModeSelection component keeps modes, unlock flags, highlights and locks in separate
 * lists that must agree on that index, so the cards have to be built in mode order.
 */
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
    {"derbyButton", theme::kDerbyCard},
    {"steepleChaseButton", theme::kSteepleChaseCard},
    {"freeRoamButton", theme::kFreeRoamCard},
}};

// Cards are 330 wide, so 60 lies between two of them, or 36 between their highlights.
constexpr float kCardSpacing = 390;
constexpr float kCardWidth = 330;
constexpr float kCardHeight = 330;
// Used as the vertical offset of the card's centre from the middle of the screen, not as its upper
// edge: the card spans -145 to 185.
constexpr float kCardTop = 20;
constexpr float kHighlightMargin = 12;

// The card pictures, drawn with rectangles on a 250x110 frame.
struct Shape {
  float x, y, width, height;
  engine::Color colour;
};

// Shapes are painted in list order, the sky first and nearer things over it.
constexpr std::array kDerbyShapes{
    Shape{0, 0, 250, 110, theme::kSky},
    Shape{0, 84, 250, 26, theme::kPictureTrack},
};
constexpr std::array kSteepleChaseShapes{
    Shape{0, 0, 250, 110, theme::kSky},    Shape{0, 78, 250, 32, theme::kMeadow},
    Shape{70, 50, 110, 32, theme::kHedge}, Shape{60, 44, 130, 6, theme::kWhite},
    Shape{62, 44, 6, 38, theme::kWhite},   Shape{182, 44, 6, 38, theme::kWhite},
    Shape{195, 92, 50, 10, theme::kWater},
};
// Order shows here: the meadow covers the lower 28 of the hill's 72 units, and the leaves, which
// end at 56, cover the top of the trunk, which starts at 50.
constexpr std::array kFreeRoamShapes{
    Shape{0, 0, 250, 110, theme::kSky},    Shape{0, 55, 250, 55, theme::kFarField},
    Shape{120, 38, 130, 72, theme::kHill}, Shape{0, 82, 250, 28, theme::kMeadow},
    Shape{100, 82, 40, 28, theme::kPath},  Shape{40, 50, 10, 34, theme::kTrunk},
    Shape{25, 20, 40, 36, theme::kLeaves},
};
// Spans let pictures of different lengths, two shapes or seven, share one table. They only point
// at the arrays above, which live as long as the program.
constexpr std::array<std::span<const Shape>, furlong::frontend::kModeCount> kPictures{
    kDerbyShapes, kSteepleChaseShapes, kFreeRoamShapes};

// The derby's four tiers, class D up to class A.
constexpr std::array<std::pair<const char*, engine::Color>, 4> kClassBadges{{
    {"D", theme::kClassD},
    {"C", theme::kClassC},
    {"B", theme::kClassB},
    {"A", theme::kClassA},
}};

void BuildPicture(engine::Scene& scene, engine::GameObject& card, size_t mode) {
  auto& picture =
      Node(scene, &card, Indexed("modePicture", mode), TopLeft(40, 84, kCardWidth - 80, 110));
  // The picture node is 330 - 80 = 250 wide and 110 high, the frame the shapes are drawn on, so
  // their coordinates are used unscaled.
  for (size_t part = 0; part < kPictures[mode].size(); ++part) {
    const Shape& shape = kPictures[mode][part];
    Panel(scene, &picture, Part(part), TopLeft(shape.x, shape.y, shape.width, shape.height),
          shape.colour, false);
  }
  // Only the derby, mode 0, carries class badges.
  if (mode != 0) return;
  for (size_t badge = 0; badge < kClassBadges.size(); ++badge) {
    const auto& [letter, colour] = kClassBadges[badge];
    // Squares start at 19, 75, 131 and 187; the last ends at 231, so 19 is left on both sides of
    // the 250 frame. Another badge or a different size needs a new first offset.
    auto& square = Panel(scene, &picture, std::string("classBadge") + letter,
                         TopLeft(19 + 56 * static_cast<float>(badge), 22, 44, 44), colour, false);
    Text(scene, &square, std::string("classBadgeText") + letter, Fill(), letter, 28, theme::kWhite);
  }
}

float CardCentre(size_t mode) {
  // Puts the middle card at the screen's centre: modes 0, 1 and 2 give -390, 0 and 390. The shift
  // by one holds for three cards only.
  return kCardSpacing * (static_cast<float>(mode) - 1);
}

// The card is the mode's button; a click on a locked card still selects it, so the lock lets
// the pointer through.
engine::Button& BuildCard(engine::Scene& scene, ModeSelection& screen, size_t mode,
                          const ModeEntry& entry) {
  const float x = CardCentre(mode);
  // Made before the card and not as its child, so that the card is drawn over it and only a rim of
  // 12 shows around the edge.
  auto& highlight = Panel(
      scene, nullptr, Indexed("modeHighlights", mode),
      Centered(x, kCardTop, kCardWidth + 2 * kHighlightMargin, kCardHeight + 2 * kHighlightMargin),
      theme::kPointer, false);
  highlight.SetActive(false);
  // Appended, not stored by index: the position in the list equals `mode` only while cards are
  // built as 0, 1, 2. The same goes for the locks below.
  screen.modeHighlights.emplace_back(highlight);

  auto& card =
      ColouredButton(scene, nullptr, kCards[mode].buttonName,
                     Centered(x, kCardTop, kCardWidth, kCardHeight), "", kCards[mode].colour);
  auto& cardObject = card.gameObject();
  Text(scene, &cardObject, Indexed("modeTitle", mode), TopLeft(0, 18, kCardWidth, 50), entry.title,
       36);
  BuildPicture(scene, cardObject, mode);
  Text(scene, &cardObject, Indexed("modeBlurb", mode), TopLeft(20, 206, kCardWidth - 40, 110),
       entry.blurb, 21);

  // Unlike the highlight, the lock is left active, so a card starts out locked. It is the card's
  // last child and so shades the title, picture and blurb.
  auto& lock =
      Panel(scene, &cardObject, Indexed("modeLocks", mode), Fill(), theme::kLockShade, false);
  Text(scene, &lock, Indexed("modeLockText", mode), Centered(0, -10, kCardWidth, 60), "LOCKED", 44,
       theme::kLightText);
  Text(scene, &lock, Indexed("modeLockHint", mode), Centered(0, 40, kCardWidth, 40), "Coming soon",
       24, theme::kLightText);
  screen.modeLocks.emplace_back(lock);
  return card;
}

}  // namespace

void BuildModeSelection(engine::Scene& scene) {
  // Takes its own copy of the mode selection part, so nothing here depends on the rest of the
  // loaded content.
  const auto content =
      furlong::frontend::LoadFrontendContent(furlong::ContentFolder()).modeSelection;
  auto& screen = scene.CreateObject("modeSelection").AddComponent<ModeSelection>();
  // Both lists grow together, one entry per mode, so an index means the same mode in each.
  for (const ModeEntry& entry : content.modes) {
    screen.modes.push_back(entry.scene);
    screen.unlockFlags.push_back(entry.unlockedBy);
  }

  MeadowBackdrop(scene);
  TitleText(scene, "titleText", 30, 80, "Choose a mode", 56);
  screen.backButton = &ColouredButton(scene, nullptr, "backButton", TopLeft(24, 24, 160, 56),
                                      "Back", theme::kPlainButton);
  // Reads entries 0 to 2 without a check, so the content must list at least three modes, in the
  // order of the card table.
  screen.derbyButton = &BuildCard(scene, screen, 0, content.modes[0]);
  screen.steepleChaseButton = &BuildCard(scene, screen, 1, content.modes[1]);
  screen.freeRoamButton = &BuildCard(scene, screen, 2, content.modes[2]);
  screen.playButton = &BigButton(scene, "playButton", AnchoredAt(0.5f, 1, 0, -66, 340, 90), "PLAY",
                                 theme::kPrimaryButton, 44);

  // Centred over the derby card: it ends at -195 + 25 = -170, and the card's highlight begins at
  // -157, so the two don't touch.
  screen.firstPlayTut =
      &PointerHint(scene, nullptr, "firstPlayTut", Centered(CardCentre(0), -195, 330, 50),
                   content.playHint, HintSide::Below);
  // Placed under the Back button, which ends at 80, and pointing up at it.
  screen.firstUpgradeTut = &PointerHint(scene, nullptr, "firstUpgradeTut", TopLeft(24, 90, 300, 84),
                                        content.upgradeHint, HintSide::Above);

  screen.commingSoonPanel = &DismissablePanel(scene, nullptr, "commingSoonPanel",
                                              content.comingSoonText, "commingSoonCloseButton");
  screen.loading = &LoadingOverlay(scene, nullptr);
}

}  // namespace scenes
