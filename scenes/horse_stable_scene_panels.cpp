/*
 * Builds the interface that lies over the stable's views: the top bar, the tutorial hints, the
 * purchase and sale confirmations and the refusal notices. The hints come from two constant tables
 * whose rows say which text, stable field, progress step and views belong together, and each table
 * becomes one chain of hints. What later code must reach is stored in the HorseStable.
 * BuildTutorialPanels also reads the view parents from it, so the views have to be built before
 * the hints.
 */
#include <array>
#include <string>

#include "game/progress/pref_keys.h"
#include "game/sound/plays_on_show.h"
#include "game/stable/horse_stable_refs.h"
#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_parts {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Scene;
using furlong::stable::SharedRefs;
using furlong::stable::StableTexts;
using namespace stable_ui;

using View = Ref<GameObject> HorseStable::*;
// Pointers to members name a view before a HorseStable exists, so the hint tables can be
// compile-time constants; BuildHint applies them to the stable it is given.
constexpr View kStableView = &HorseStable::stableUIParent;
constexpr View kUpgradeView = &HorseStable::upgradeUIParent;
constexpr View kMarketView = &HorseStable::purchaseHorseUIParent;
constexpr View kBreedingView = &HorseStable::breedHorseUIParent;
constexpr View kFoalView = &HorseStable::foalUIParent;

// A hint and the views that hold the control its step is taken with: the stable view leads to
// every other view, and each of those has its own.
struct HintPanel {
  const char* name;
  std::string StableTexts::*text;
  // The member belongs to SharedRefs but is applied to a HorseStable, which works because
  // SharedRefs is a base of HorseStable.
  Ref<GameObject> SharedRefs::*field;
  furlong::progress::PrefKey step;
  // The size is fixed at two, so a hint for the stable view alone lists that view twice, as
  // firstSlotUnlock does.
  std::array<View, 2> views;
};

// The hints before the first race sit above the horse; those after it below the card, so that
// one of each can show together.
constexpr std::array<HintPanel, 2> kFirstHints{{
    {"firstSlotUnlock",
     &StableTexts::firstSlotUnlock,
     &SharedRefs::firstSlotUnlock,
     furlong::progress::kFirstSlotUnlock,
     {kStableView, kStableView}},
    {"firstHorsePurchase",
     &StableTexts::firstHorsePurchase,
     &SharedRefs::firstHorsePurchase,
     furlong::progress::kFirstHorsePurchase,
     {kStableView, kMarketView}},
}};
// Row order is the order of the chain: firstUpgradeTut leads to secondRaceTut and so on, and
// thirdRaceTut ends it. Moving a row changes which hint follows which.
constexpr std::array<HintPanel, 6> kLaterHints{{
    {"firstUpgradeTut",
     &StableTexts::firstUpgradeTut,
     &SharedRefs::firstUpgradeTut,
     furlong::progress::kHorseUpGraded,
     {kStableView, kUpgradeView}},
    {"secondRaceTut",
     &StableTexts::secondRaceTut,
     &SharedRefs::secondRaceTut,
     furlong::progress::kSecondRaceComplete,
     {kStableView, kUpgradeView}},
    {"breedingTut",
     &StableTexts::breedingTut,
     &SharedRefs::breedingTut,
     furlong::progress::kFirstBreeding,
     {kStableView, kBreedingView}},
    {"unlockStableSlot2Tut",
     &StableTexts::unlockStableSlot2Tut,
     &SharedRefs::unlockStableSlot2Tut,
     furlong::progress::kUnlockStableSlot2,
     {kStableView, kStableView}},
    {"matureFoalTut",
     &StableTexts::matureFoalTut,
     &SharedRefs::matureFoalTut,
     furlong::progress::kFirstFoalMature,
     {kStableView, kFoalView}},
    {"thirdRaceTut",
     &StableTexts::thirdRaceTut,
     &SharedRefs::thirdRaceTut,
     furlong::progress::kThirdRaceComplete,
     {kStableView, kUpgradeView}},
}};

// The hint card inside a holder of its own that shows only with the hint's views.
void BuildHint(Scene& scene, HorseStable& stable, const StableTexts& texts, const HintPanel& hint,
               engine::RectLayout layout) {
  auto& holder = ui::Node(scene, nullptr, std::string(hint.name) + "Place", ui::Fill());
  stable.*hint.field = &HintCard(scene, &holder, hint.name, layout, texts.*hint.text, hint.step);
  auto& follower =
      scene.CreateObject(std::string(hint.name) + "Views").AddComponent<ShownWithViews>();
  follower.holder = &holder;
  // The view fields are read here, during the build, so they must already be set in the stable.
  for (const View view : hint.views) follower.views.push_back(stable.*view);
}

// A confirmation over a dimmed screen: what is bought or sold, its price, and two buttons.
struct ConfirmNames {
  // Callers fill this struct by position and its six members share one type, so two swapped
  // entries would still compile. The first four name objects; the two captions are what the player
  // reads.
  const char* panel;
  const char* wording;
  const char* price;
  const char* confirm;
  const char* confirmCaption;
  const char* cancelCaption;
};

// Returns the dimmer, the root that the card and its contents hang from, so one SetActive shows or
// hides the whole panel. The labels and the confirm button come back through the reference
// parameters, overwriting what the caller held there. Cancel is wired to close the panel, while
// confirm gets no action here.
GameObject& ConfirmPanel(Scene& scene, const ConfirmNames& names, engine::Label*& wording,
                         engine::Label*& price, engine::Button*& confirm) {
  auto& dimmer = ui::Panel(scene, nullptr, names.panel, ui::Fill(), ui::theme::kDimmer, true);
  auto& card = ui::Panel(scene, &dimmer, std::string(names.panel) + "Card",
                         ui::Centered(0, 0, 560, 320), ui::theme::kCard, true);
  wording = &ui::Text(scene, &card, names.wording, ui::TopLeft(20, 24, 520, 44), "", 30);
  price = &ui::Text(scene, &card, names.price, ui::TopLeft(20, 76, 520, 70), "", 56,
                    ui::theme::kAccent);
  ui::Text(scene, &card, std::string(names.panel) + "Coins", ui::TopLeft(20, 146, 520, 30), "coins",
           22);
  confirm = &ui::ColouredButton(scene, &card, names.confirm, ui::TopLeft(48, 218, 210, 68),
                                names.confirmCaption, ui::theme::kAccent);
  auto& cancel = ui::MakeButton(scene, &card, std::string(names.panel) + "Close",
                                ui::TopLeft(302, 218, 210, 68), names.cancelCaption);
  ui::ClosesOnClick(cancel, dimmer);
  dimmer.SetActive(false);
  return dimmer;
}

void BuildConfirmPanels(Scene& scene, HorseStable& stable) {
  // These locals are reused for three panels, so each result has to be copied into the stable
  // before the next ConfirmPanel call replaces it.
  engine::Label* wording = nullptr;
  engine::Label* price = nullptr;
  engine::Button* confirm = nullptr;
  stable.upgradeConfirmPanel =
      &ConfirmPanel(scene,
                    {"upgradeConfirmPanel", "upgradeHorseConfirmText",
                     "upgradeHorseConfirmPriceText", "confirmUpgradeButton", "Train", "Cancel"},
                    wording, price, confirm);
  stable.upgradeHorseConfirmText = wording;
  stable.upgradeHorseConfirmPriceText = price;
  stable.confirmUpgradeButton = confirm;
  stable.saleConfirmPanel =
      &ConfirmPanel(scene,
                    {"saleConfirmPanel", "upgradeHorseSellConfirmText",
                     "upgradeHorseSaleConfirmPriceText", "confirmSaleButton", "Sell", "Keep"},
                    wording, price, confirm);
  stable.upgradeHorseSellConfirmText = wording;
  stable.upgradeHorseSaleConfirmPriceText = price;
  stable.confirmSaleButton = confirm;
  stable.sellFoalConfirmPanel =
      &ConfirmPanel(scene,
                    {"sellFoalConfirmPanel", "sellFoalConfirmText", "foalSellConfirmPrice",
                     "sellFoalConfirmButton", "Sell", "Keep"},
                    wording, price, confirm);
  // The foal wording is fixed here and its label is not stored; the other two wording labels start
  // empty and are stored so they can be filled later.
  wording->text = "Sell this foal for";
  stable.foalSellConfirmPrice = price;
  stable.sellFoalConfirmButton = confirm;
}

}  // namespace

void BuildTopBar(Scene& scene, HorseStable& stable) {
  auto& bar = ui::Node(scene, nullptr, "stableTopBar", ui::Fill());
  stable.backButton =
      &ui::MakeButton(scene, &bar, "backButton", ui::TopLeft(24, 20, 170, 56), "< Back");
  stable.coinsText = &ui::CoinBalance(scene, &bar, "coinsText", ui::TopLeft(1040, 16, 216, 64));
  stable.addCashTesting =
      &ui::MakeButton(scene, &bar, "addCashTesting", ui::TopLeft(872, 28, 156, 44), "+5000 (test)");
}

// Within a group each hint leads on to the next once its step is done.
template <size_t N>
void BuildHintGroup(Scene& scene, HorseStable& stable, const StableTexts& texts,
                    const std::array<HintPanel, N>& group, engine::RectLayout layout) {
  for (const HintPanel& hint : group) BuildHint(scene, stable, texts, hint, layout);
  // Linking waits until the whole group is built, because it reads the next hint's field as well
  // as its own. With two hints only index 0 is linked, and the last hint's next is left as it was.
  // Writing i + 1 < N rather than i < N - 1 avoids unsigned wrap-around for an empty group.
  for (size_t i = 0; i + 1 < N; ++i)
    (stable.*group[i].field)->template GetComponent<HidesOnceDone>()->next =
        stable.*group[i + 1].field;
}

// The two groups form separate chains: nothing links firstHorsePurchase to firstUpgradeTut. Later
// hints start at y 580, just under the horse card, which ends at 96 + 470 = 566.
void BuildTutorialPanels(Scene& scene, HorseStable& stable, const StableTexts& texts) {
  BuildHintGroup(scene, stable, texts, kFirstHints, ui::TopLeft(430, 84, 420, 110));
  BuildHintGroup(scene, stable, texts, kLaterHints, ui::TopLeft(24, 580, 380, 124));
}

void BuildPanels(Scene& scene, HorseStable& stable, const StableTexts& texts) {
  BuildConfirmPanels(scene, stable);
  stable.lowCashPanel = &ui::DismissablePanel(scene, nullptr, "lowCashPanel", texts.lowCashPanel,
                                              "lowCashPanelClose");
  stable.noFreeStableSlotsPanel =
      &ui::DismissablePanel(scene, nullptr, "noFreeStableSlotsPanel", texts.noFreeStableSlotsPanel,
                            "noFreeStableSlotsPanelClose");
  stable.maxLevelReachedPanel =
      &ui::DismissablePanel(scene, nullptr, "maxLevelReachedPanel", texts.maxLevelReachedPanel,
                            "maxLevelReachedPanelClose");
  stable.statMaxedOutPanel = &ui::DismissablePanel(
      scene, nullptr, "statMaxedOutPanel", texts.statMaxedOutPanel, "statMaxedOutPanelClose");
  // The loop goes through the stable's fields, so it must follow the four assignments above. A new
  // refusal panel needs an entry here to get the sound.
  for (const auto* refusal : {&stable.lowCashPanel, &stable.noFreeStableSlotsPanel,
                              &stable.maxLevelReachedPanel, &stable.statMaxedOutPanel})
    (*refusal)->AddComponent<furlong::sound::PlaysOnShow>().effect =
        furlong::sound::SoundEffect::PurchaseRefused;
}

}  // namespace scenes::stable_parts
