/*
 * Lays out the foal pen: the foal's card on the left, the cost of raising it and its sale on the
 * right, and arrows to browse below. The description, the sale box, the raise button and the
 * notice for an empty pen are separate children of one root, so each can be shown on its own. What
 * has to change later is stored in the HorseStable, and the root starts hidden.
 */
#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_parts {
namespace {

using engine::GameObject;
using engine::Scene;
using namespace stable_ui;

// The foal's card, what raising it costs and what the pen is for, hidden together when there is
// no foal.
void BuildFoalDescription(Scene& scene, GameObject& view, HorseStable& stable) {
  // The node fills the view, so its children can use the same coordinates as the view's own.
  auto& description = ui::Node(scene, &view, "foalDescriptionBox", ui::Fill());
  HorseCardPanel(scene, &description, "foalCard", furlong::stable::kFoalCard, stable,
                 ui::TopLeft(24, 96, 380, 470));

  // The tag spans 876 to 1256, mirroring the card at 24 to 404 about the middle at 640.
  auto& tag = ui::Panel(scene, &description, "foalMatureTag", ui::TopLeft(876, 96, 380, 190),
                        ui::theme::kCard, true);
  ui::Text(scene, &tag, "foalMatureCaption", ui::TopLeft(16, 16, 348, 36), "Raise to adult (coins)",
           26);
  stable.foalMaturePriceText = &ui::Text(scene, &tag, "foalMaturePriceText",
                                         ui::TopLeft(16, 64, 348, 90), "", 60, ui::theme::kAccent);
  ui::Text(scene, &description, "foalHint", kHintAbovePen,
           "Raise your foal into a grown horse, or sell it.", 24);
  stable.foalDescriptionBox = &description;
}

// The sale: what the foal fetches and the button that asks to sell it.
void BuildFoalSale(Scene& scene, GameObject& view, HorseStable& stable) {
  // The right-hand column is stacked: the tag ends at 286, the raise button runs from 310 to 386
  // and this box starts at 416.
  auto& box = ui::Panel(scene, &view, "sellFoalBoxPanel", ui::TopLeft(876, 416, 380, 110),
                        ui::theme::kCard, true);
  ui::Text(scene, &box, "foalSellCaption", ui::TopLeft(16, 0, 140, 110), "Sells for", 24,
           ui::theme::kText, engine::TextAlign::Left);
  stable.foalSellPrice = &ui::Text(scene, &box, "foalSellPrice", ui::TopLeft(136, 0, 100, 110), "",
                                   30, ui::theme::kAccent, engine::TextAlign::Right);
  stable.sellFoalButton =
      &ui::MakeButton(scene, &box, "sellFoalButton", ui::TopLeft(252, 28, 112, 54), "Sell");
  stable.sellFoalBoxPanel = &box;
}

}  // namespace

void BuildFoalView(Scene& scene, HorseStable& stable, const furlong::stable::StableTexts& texts) {
  auto& view = ui::Node(scene, nullptr, "foalUIParent", ui::Fill());
  ViewTitle(scene, &view, "foalTitle", "Foal Pen");
  BuildFoalDescription(scene, view, stable);
  // Hangs under the view and not the description, so hiding the description leaves this button as
  // it is.
  stable.matureFoalButton =
      &ui::ColouredButton(scene, &view, "matureFoalButton", ui::TopLeft(900, 310, 340, 76),
                          "Raise Foal", ui::theme::kAccent);
  BuildFoalSale(scene, view, stable);
  stable.foalPrevButton =
      &ui::MakeButton(scene, &view, "foalPrevButton", ui::TopLeft(440, 600, 80, 64), "<");
  stable.foalNextButton =
      &ui::MakeButton(scene, &view, "foalNextButton", ui::TopLeft(760, 600, 80, 64), ">");
  // Centred on 640, between the card and the right-hand column. It starts hidden and must be
  // activated separately when there is no foal to show.
  auto& none = NoticeBox(scene, &view, "noFoalsAvailable", ui::TopLeft(460, 290, 360, 170),
                         texts.noFoalsAvailable);
  none.SetActive(false);
  stable.noFoalsAvailable = &none;
  view.SetActive(false);
  stable.foalUIParent = &view;
}

}  // namespace scenes::stable_parts
