/*
 * Builds the main stable view: the horse card on the left, the navigation and race buttons on the
 * right, and in the middle either a notice or the offer to unlock a stall. The parts that depend
 * on the selected slot start inactive and are stored in the HorseStable, so activating the view
 * alone shows just its title and buttons. The view's own parent is stored last, and the tutorial
 * hints read that field when they are built.
 */
#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_parts {
namespace {

using engine::GameObject;
using engine::Scene;
using namespace stable_ui;

// The panel that offers the next lockable slot: its price and the unlock button.
void BuildUnlockPanel(Scene& scene, GameObject& view, HorseStable& stable) {
  auto& panel = ui::Panel(scene, &view, "unlockSlotUI", ui::TopLeft(460, 250, 360, 250),
                          ui::theme::kCard, true);
  ui::Text(scene, &panel, "unlockSlotTitle", ui::TopLeft(16, 14, 328, 40), "This stall is locked",
           28);
  ui::Text(scene, &panel, "unlockSlotPriceCaption", ui::TopLeft(16, 60, 328, 30),
           "Unlock price (coins)", 22);
  // The price starts empty and has to be filled through this reference before the panel is shown.
  stable.slotPriceText = &ui::Text(scene, &panel, "slotPriceText", ui::TopLeft(16, 92, 328, 56), "",
                                   44, ui::theme::kAccent);
  stable.unlockSlotButton =
      &ui::ColouredButton(scene, &panel, "unlockSlotButton", ui::TopLeft(70, 166, 220, 64),
                          "Unlock", ui::theme::kAccent);
  panel.SetActive(false);
  stable.unlockSlotUI = &panel;
}

void BuildStableButtons(Scene& scene, GameObject& view, HorseStable& stable) {
  // Rows are 64 high and start 80 apart, which leaves gaps of 16. The race button breaks the
  // pattern on purpose of layout: the last row ends at 352 + 64 = 416 and it starts at 470.
  const auto row = [](float y) { return ui::TopLeft(900, y, 340, 64); };
  stable.selectStableHorseButton =
      &ui::MakeButton(scene, &view, "selectStableHorseButton", row(112), "Train & Upgrade");
  stable.horseMarketButton =
      &ui::MakeButton(scene, &view, "horseMarketButton", row(192), "Horse Market");
  stable.breedHorseButton =
      &ui::MakeButton(scene, &view, "breedHorseButton", row(272), "Breeding Pen");
  stable.foalPenButton = &ui::MakeButton(scene, &view, "foalPenButton", row(352), "Foal Pen");
  stable.startRaceButton =
      &ui::ColouredButton(scene, &view, "startRaceButton", ui::TopLeft(900, 470, 340, 76),
                          "Go Racing", ui::theme::kAccent);
  stable.stablePrevHorseButton =
      &ui::MakeButton(scene, &view, "stablePrevHorseButton", ui::TopLeft(440, 600, 80, 64), "<");
  stable.stableNextHorseButton =
      &ui::MakeButton(scene, &view, "stableNextHorseButton", ui::TopLeft(760, 600, 80, 64), ">");
}

}  // namespace

void BuildStableView(Scene& scene, HorseStable& stable, const furlong::stable::StableTexts& texts) {
  auto& view = ui::Node(scene, nullptr, "stableUIParent", ui::Fill());
  ViewTitle(scene, &view, "stableTitle", "Your Stable");
  stable.stableHorseDescription =
      &HorseCardPanel(scene, &view, "stableHorseDescription", furlong::stable::kStableCard, stable,
                      ui::TopLeft(24, 96, 380, 470));

  // The three notices share this rectangle, and the unlock panel covers it too, so showing two of
  // them together would stack one on the other.
  const auto centreBox = ui::TopLeft(460, 290, 360, 170);
  stable.stableEmptyBox =
      &NoticeBox(scene, &view, "stableEmptyBox", centreBox, texts.stableEmptyBox);
  stable.isFoalingBox = &NoticeBox(scene, &view, "isFoalingBox", centreBox, texts.isFoalingBox);
  stable.unlockPrevSlotUI =
      &NoticeBox(scene, &view, "unlockPrevSlotUI", centreBox, texts.unlockPrevSlotUI);
  // The loop takes the addresses of the stable's fields, so it has to come after the boxes are
  // assigned.
  for (auto* box : {&stable.stableEmptyBox, &stable.isFoalingBox, &stable.unlockPrevSlotUI})
    (*box)->SetActive(false);
  stable.stableHorseDescription->SetActive(false);
  BuildUnlockPanel(scene, view, stable);
  BuildStableButtons(scene, view, stable);
  view.SetActive(false);
  stable.stableUIParent = &view;
}

}  // namespace scenes::stable_parts
