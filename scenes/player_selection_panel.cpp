/*
 * Builds the jockey colours panel: a preview figure on the left, a grid of colour swatches on the
 * right and the buttons around them. Everything visible hangs below one full-screen dimmer that
 * starts hidden, while the PlayerSelection component sits on a separate object and receives
 * references to the widgets it works with. The button passed in by the caller opens the panel
 * through Show(). The loading overlay isn't made here, so the caller has to supply it on the
 * returned component.
 */
#include "scenes/player_selection_panel.h"

#include <array>
#include <memory>
#include <string>

#include "game/content_path.h"
#include "game/frontend/jockey_colors.h"
#include "game/frontend/player_selection_preview.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using furlong::frontend::ColorButton;
using furlong::frontend::JockeyColor;
using furlong::frontend::JockeyPreview;
using furlong::frontend::PlayerSelection;
using namespace ui;

constexpr int kColumns = 5;
constexpr float kSwatch = 96;
// Leaves 20 between swatches. Their highlight frames stick out by 8 on each side, so 4 remains
// between two frames.
constexpr float kSwatchStep = 116;
constexpr float kGridLeft = 420;
// Two rows end at 150 + 116 + 96 = 362. A third would start at 382 and run into the buttons at
// 430, so the grid has room for ten swatches.
constexpr float kGridTop = 150;

// The preview jockey, facing us, drawn with rectangles on a 200x300 frame; silks parts take
// the previewed colour.
struct JockeyPart {
  const char* name;
  float x, y, width, height;
  // Marks the parts whose image is handed to the preview; these have an empty colour in the table,
  // since the preview supplies it.
  bool silks;
  engine::Color colour;
};

// List order is painting order: boot tops come after the boots, the torso after the breeches it
// overlaps by 6, and the cap after the face whose upper edge it covers.
constexpr std::array kJockeyParts{
    JockeyPart{"bootLeft", 50, 236, 44, 60, false, theme::kBoot},
    JockeyPart{"bootRight", 106, 236, 44, 60, false, theme::kBoot},
    JockeyPart{"bootTopLeft", 50, 236, 44, 10, false, theme::kBootTop},
    JockeyPart{"bootTopRight", 106, 236, 44, 10, false, theme::kBootTop},
    JockeyPart{"breeches", 52, 176, 96, 64, false, theme::kBreeches},
    JockeyPart{"armLeft", 28, 96, 28, 96, true, {}},
    JockeyPart{"armRight", 144, 96, 28, 96, true, {}},
    JockeyPart{"handLeft", 30, 190, 24, 20, false, theme::kSkin},
    JockeyPart{"handRight", 146, 190, 24, 20, false, theme::kSkin},
    JockeyPart{"torso", 52, 90, 96, 92, true, {}},
    JockeyPart{"collar", 84, 90, 32, 12, false, theme::kBreeches},
    JockeyPart{"face", 70, 34, 60, 58, false, theme::kSkin},
    JockeyPart{"eyeLeft", 86, 56, 7, 7, false, theme::kBoot},
    JockeyPart{"eyeRight", 107, 56, 7, 7, false, theme::kBoot},
    JockeyPart{"cap", 66, 8, 68, 34, true, {}},
    JockeyPart{"capPeak", 60, 36, 80, 8, true, {}},
};

void BuildPreview(engine::Scene& scene, engine::GameObject& card, PlayerSelection& panel) {
  auto material = std::make_shared<engine::Material>();
  material->name = "jockeyPreviewSilks";
  // The panel and the figure share this one material, so a colour set on it through the panel is
  // there for the preview too. Giving either a material of its own would cut that link.
  panel.playerMaterials = {material};

  auto& stand =
      Panel(scene, &card, "jockeyStand", TopLeft(40, 110, 320, 400), theme::kStand, false);
  Panel(scene, &stand, "jockeyStandFloor", TopLeft(0, 330, 320, 70), theme::kStandFloor, false);
  // Centred on the stand, with 60 free on both sides of 200. The boots end at 40 + 296 = 336, just
  // below the floor's edge at 330, so the figure stands on the floor and doesn't float.
  auto& figure = Node(scene, &stand, "jockeyPreview", TopLeft(60, 40, 200, 300));
  auto& preview = figure.AddComponent<JockeyPreview>();
  preview.material = material;
  for (const JockeyPart& part : kJockeyParts) {
    auto& shape = Panel(scene, &figure, part.name, TopLeft(part.x, part.y, part.width, part.height),
                        part.colour, false);
    // Collects the images as the figure is built, so a new silks part needs only its line in the
    // table.
    if (part.silks) preview.silks.emplace_back(shape.GetComponent<engine::Image>());
  }
}

// A swatch button over its highlight frame, with the in-use badge along its foot.
ColorButton BuildSwatch(engine::Scene& scene, engine::GameObject& card, size_t index,
                        const JockeyColor& colour) {
  // Fills the grid row by row: index 7 is column 2 of row 1, so x = 420 + 116 * 2 = 652 and y =
  // 150 + 116 = 266.
  const float x = kGridLeft + kSwatchStep * static_cast<float>(index % kColumns);
  const float y = kGridTop + kSwatchStep * static_cast<float>(index / kColumns);
  ColorButton entry;
  entry.price = colour.price;
  // Created before the button so that the button covers its middle and a rim of 8 is left to see.
  auto& highlight = Panel(scene, &card, Indexed("buttonHighlights", index),
                          TopLeft(x - 8, y - 8, kSwatch + 16, kSwatch + 16), theme::kAccent, false);
  highlight.SetActive(false);
  entry.buttonHighlight = &highlight;
  auto& button =
      MakeButton(scene, &card, Indexed("colorButtons", index), TopLeft(x, y, kSwatch, kSwatch), "");
  // The previewed swatch is not interactable and must still show its own colour.
  button.colors = {colour.color, colour.color, colour.color, colour.color};
  entry.button = &button;
  // A child of the button, so it moves and hides with the swatch. It takes the lowest 28 of the 96
  // units and starts hidden, like the highlight.
  auto& check = Panel(scene, &button.gameObject(), Indexed("inUseChecks", index),
                      TopLeft(0, kSwatch - 28, kSwatch, 28), theme::kBadge, false);
  Text(scene, &check, Indexed("inUseText", index), Fill(), "IN USE", 16, theme::kLightText);
  check.SetActive(false);
  entry.inUseCheck = &check;
  return entry;
}

void BuildPalette(engine::Scene& scene, engine::GameObject& card, PlayerSelection& panel) {
  const auto colours = furlong::frontend::LoadJockeyColors(furlong::ContentFolder());
  // The palette and the swatches come from the same loaded list, and swatches are added in its
  // order, so the position in colorButtons is the position of the colour in that list. An empty
  // list simply gives no swatches.
  panel.colors = furlong::frontend::Palette(colours);
  for (size_t i = 0; i < colours.size(); ++i)
    panel.colorButtons.push_back(BuildSwatch(scene, card, i, colours[i]));
}

void BuildBottomRow(engine::Scene& scene, engine::GameObject& card, PlayerSelection& panel) {
  // Takes the very same rectangle as the race button below, so only one of the two may be active
  // at a time. This one is hidden here and the race button starts visible. Its own caption is
  // empty because two labels make up the text.
  auto& buy = ColouredButton(scene, &card, "buyColorButton", TopLeft(560, 430, 300, 76), "",
                             theme::kSecondaryButton);
  Text(scene, &buy.gameObject(), "buyColorText", TopLeft(0, 0, 160, 76), "Buy for", 30,
       theme::kText, engine::TextAlign::Right);
  // Left-aligned at 172, 12 after the right-aligned "Buy for" ends at 160, so the two read as one
  // phrase whatever the length of the price. It stays empty until a price is filled in.
  panel.priceText = &Text(scene, &buy.gameObject(), "priceText", TopLeft(172, 0, 128, 76), "", 30,
                          theme::kText, engine::TextAlign::Left);
  buy.gameObject().SetActive(false);
  panel.buyColorButton = &buy;
  auto& race = ColouredButton(scene, &card, "raceButton", TopLeft(560, 430, 300, 76), "",
                              theme::kPrimaryButton);
  Text(scene, &race.gameObject(), "raceButtonText", Fill(), "RACE!", 34);
  panel.raceButton = &race;
  panel.modeSelectButton = &ColouredButton(scene, &card, "modeSelectButton",
                                           TopLeft(880, 20, 160, 56), "Modes", theme::kPlainButton);
}

void BuildTopBar(engine::Scene& scene, engine::GameObject& card, PlayerSelection& panel) {
  panel.backButton = &ColouredButton(scene, &card, "backButton", TopLeft(20, 20, 140, 56), "Back",
                                     theme::kPlainButton);
  Text(scene, &card, "playerSelectTitle", TopLeft(240, 16, 560, 64), "Jockey Colours", 44);
  // coinsText is a list, so this balance is appended to it and not assigned.
  panel.coinsText.emplace_back(&CoinBalance(scene, &card, "coinsText", TopLeft(820, 96, 220, 44)));
  Text(scene, &card, "paletteHint", TopLeft(420, 96, 270, 44), "Pick your silks", 24, theme::kText,
       engine::TextAlign::Left);
}

}  // namespace

PlayerSelection& BuildPlayerSelectionPanel(engine::Scene& scene, engine::Button& openButton) {
  // The component isn't placed on the dimmer, so hiding the dimmer doesn't deactivate the
  // component's own object.
  auto& panel = scene.CreateObject("PlayerSelection").AddComponent<PlayerSelection>();
  auto& dimmer = Panel(scene, nullptr, "playerSelectUIParent", Fill(), theme::kDimmer, true);
  auto& card =
      Panel(scene, &dimmer, "playerSelectCard", Centered(0, 0, 1060, 540), theme::kCard, true);
  panel.playerSelectUIParent = &dimmer;
  BuildTopBar(scene, card, panel);
  BuildPreview(scene, card, panel);
  BuildPalette(scene, card, panel);
  BuildBottomRow(scene, card, panel);
  // The helpers have hung their widgets on the card by now, so this one call hides the whole
  // panel.
  dimmer.SetActive(false);
  // Holds a Ref and not a plain reference, because the click may come after the panel is gone; the
  // test then makes it do nothing.
  openButton.onClick.AddPersistentListener([target = engine::Ref<PlayerSelection>(panel)] {
    if (target) target->Show();
  });
  return panel;
}

}  // namespace scenes
