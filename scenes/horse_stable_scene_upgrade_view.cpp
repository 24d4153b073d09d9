/*
 * Builds the training view of the stable scene: a title, a horse card on the left, the training
 * card on the right and the button for going racing. BuildUpgradeView makes the root node, hangs
 * the widgets below it and hides the whole tree at the end. The widgets are handed to the stable
 * through its reference fields. For the training rows a table of member pointers picks the fields,
 * so one loop can fill them.
 */
#include <array>

#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_parts {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Label;
using engine::Ref;
using engine::Scene;
using furlong::stable::UpgradeViewRefs;
using namespace stable_ui;

constexpr float kRowTop = 96;
constexpr float kRowStep = 60;

struct TrainingRow {
  const char* caption;
  const char* costName;
  const char* buttonName;
  // Pointers to members, not to widgets: the table is a compile-time constant and knows no stable,
  // and `stable.*row.cost` picks the field in the stable at hand.
  Ref<Label> UpgradeViewRefs::*cost;
  Ref<Button> UpgradeViewRefs::*button;
};

constexpr std::array<TrainingRow, 5> kRows{{
    {"Speed", "upgradeSpeedPriceText", "upgradeSpeedButton",
     &UpgradeViewRefs::upgradeSpeedPriceText, &UpgradeViewRefs::upgradeSpeedButton},
    {"Acceleration", "upgradeAccelerationPriceText", "upgradeAccelerationButton",
     &UpgradeViewRefs::upgradeAccelerationPriceText, &UpgradeViewRefs::upgradeAccelerationButton},
    {"Stamina", "upgradeStaminaPriceText", "upgradeStaminaButton",
     &UpgradeViewRefs::upgradeStaminaPriceText, &UpgradeViewRefs::upgradeStaminaButton},
    {"Sprint", "upgradeSprintText", "upgradeSprintButton", &UpgradeViewRefs::upgradeSprintText,
     &UpgradeViewRefs::upgradeSprintButton},
    {"Jump", "upgradeJumpText", "upgradeJumpButton", &UpgradeViewRefs::upgradeJumpText,
     &UpgradeViewRefs::upgradeJumpButton},
}};

// One row per skill: its name, the cost of its next point and the button that asks for it,
// then the horse's selling price and the sale button.
void BuildTrainingCard(Scene& scene, GameObject& view, HorseStable& stable) {
  // Content runs from 16 to 364 in a width of 380. The rows below split that into a caption from
  // 16, a price that ends at 236 and a button from 252.
  auto& card = ui::Panel(scene, &view, "upgradeTrainingCard", ui::TopLeft(876, 96, 380, 470),
                         ui::theme::kCard, true);
  ui::Text(scene, &card, "upgradeTrainingTitle", ui::TopLeft(16, 12, 348, 40), "Training", 30,
           ui::theme::kText, engine::TextAlign::Left);
  ui::Text(scene, &card, "upgradeCostCaption", ui::TopLeft(16, 56, 348, 30),
           "Every training adds one skill point and one level. Cost in coins:", 17,
           ui::theme::kText, engine::TextAlign::Left);
  for (size_t i = 0; i < kRows.size(); ++i) {
    const TrainingRow& row = kRows[i];
    // Rows start at 96, 156, 216, 276 and 336; each is 50 high, which leaves 10 between
    // neighbours.
    const float y = kRowTop + kRowStep * static_cast<float>(i);
    ui::Text(scene, &card, std::string(row.costName) + "Caption", ui::TopLeft(16, y, 140, 50),
             row.caption, 22, ui::theme::kText, engine::TextAlign::Left);
    stable.*row.cost = &ui::Text(scene, &card, row.costName, ui::TopLeft(156, y, 80, 50), "", 24,
                                 ui::theme::kAccent, engine::TextAlign::Right);
    stable.*row.button =
        &ui::MakeButton(scene, &card, row.buttonName, ui::TopLeft(252, y, 112, 50), "Train");
  }
  // The 5 is the row count of kRows written out, so it must change with the table. It gives 96 +
  // 60 * 5 + 10 = 406, 20 below the last row's end at 386, with the dividing rule at 398 between
  // them.
  const float saleY = kRowTop + kRowStep * 5 + 10;
  ui::Panel(scene, &card, "upgradeSaleRule", ui::TopLeft(16, saleY - 8, 348, 2), ui::theme::kText,
            false);
  ui::Text(scene, &card, "upgradeSellCaption", ui::TopLeft(16, saleY, 140, 50), "Sells for", 22,
           ui::theme::kText, engine::TextAlign::Left);
  stable.upgradeHorseSellPriceText =
      &ui::Text(scene, &card, "upgradeHorseSellPriceText", ui::TopLeft(156, saleY, 80, 50), "", 24,
                ui::theme::kAccent, engine::TextAlign::Right);
  stable.sellHorseButton =
      &ui::MakeButton(scene, &card, "sellHorseButton", ui::TopLeft(252, saleY, 112, 50), "Sell");
}

}  // namespace

void BuildUpgradeView(Scene& scene, HorseStable& stable) {
  auto& view = ui::Node(scene, nullptr, "upgradeUIParent", ui::Fill());
  ViewTitle(scene, &view, "upgradeTitle", "Training Ground");
  HorseCardPanel(scene, &view, "upgradeHorseCard", furlong::stable::kUpgradeCard, stable,
                 ui::TopLeft(24, 96, 380, 470));
  BuildTrainingCard(scene, view, stable);
  stable.UpgradeGoToRaceButton =
      &ui::ColouredButton(scene, &view, "UpgradeGoToRaceButton", ui::TopLeft(900, 592, 340, 76),
                          "Go Racing", ui::theme::kAccent);
  // Hidden only after its children are built, so the scene starts with this view closed; switching
  // this one root shows or hides the view as a whole.
  view.SetActive(false);
  stable.upgradeUIParent = &view;
}

}  // namespace scenes::stable_parts
