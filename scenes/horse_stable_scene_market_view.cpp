/*
 * Lays out the horse market's controls under one parent and stores in the HorseStable the widgets
 * that are reached later. The horse card and price tag share a node of their own, while the buy
 * button, browse arrows and sold-out notice hang from the view itself. The view is left inactive
 * with the notice off inside it, so activating the view alone gives the state with a horse on
 * offer.
 */
#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_parts {
namespace {

using engine::GameObject;
using engine::Scene;
using namespace stable_ui;

// The card and the price tag of the horse in view, hidden together when the market is empty.
void BuildMarketDescription(Scene& scene, GameObject& view, HorseStable& stable) {
  // On the 1280-wide canvas the card spans x 24 to 404 and the tag 876 to 1256, so both keep a
  // margin of 24.
  auto& description = ui::Node(scene, &view, "marketHorseDescription", ui::Fill());
  HorseCardPanel(scene, &description, "marketHorseCard", furlong::stable::kMarketCard, stable,
                 ui::TopLeft(24, 96, 380, 470));

  auto& tag = ui::Panel(scene, &description, "marketPriceTag", ui::TopLeft(876, 96, 380, 190),
                        ui::theme::kCard, true);
  ui::Text(scene, &tag, "marketPriceCaption", ui::TopLeft(16, 16, 348, 36), "Price (coins)", 26);
  stable.horsePriceText = &ui::Text(scene, &tag, "horsePriceText", ui::TopLeft(16, 64, 348, 90), "",
                                    60, ui::theme::kAccent);
  stable.marketHorseDescription = &description;
}

}  // namespace

void BuildMarketView(Scene& scene, HorseStable& stable, const furlong::stable::StableTexts& texts) {
  auto& view = ui::Node(scene, nullptr, "purchaseHorseUIParent", ui::Fill());
  ViewTitle(scene, &view, "marketTitle", "Horse Market");
  BuildMarketDescription(scene, view, stable);
  // Hiding marketHorseDescription does not hide this button, because its parent is the view.
  stable.purchaseHorseButton =
      &ui::ColouredButton(scene, &view, "purchaseHorseButton", ui::TopLeft(900, 310, 340, 76),
                          "Buy Horse", ui::theme::kAccent);
  stable.purchasePrevButton =
      &ui::MakeButton(scene, &view, "purchasePrevButton", ui::TopLeft(440, 600, 80, 64), "<");
  stable.purchaseNextButton =
      &ui::MakeButton(scene, &view, "purchaseNextButton", ui::TopLeft(760, 600, 80, 64), ">");
  ui::Text(scene, &view, "marketBrowseCaption", ui::TopLeft(530, 600, 220, 64), "Browse horses",
           24);
  auto& soldOut = NoticeBox(scene, &view, "marketSoldOutBox", ui::TopLeft(460, 290, 360, 170),
                            texts.marketSoldOutBox);
  soldOut.SetActive(false);
  stable.marketSoldOutBox = &soldOut;
  view.SetActive(false);
  stable.purchaseHorseUIParent = &view;
}

}  // namespace scenes::stable_parts
