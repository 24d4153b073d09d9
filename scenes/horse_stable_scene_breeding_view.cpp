/*
 * Builds the breeding pen's screen: two mirrored cards for browsing and choosing a stallion and a
 * mare, the stud's fee between them and the controls that start the breeding. Both sides run
 * through the same functions, and a Side table tells these which names, texts and controller
 * fields to use. Objects go under the parent a builder is handed, and those that change later are
 * stored in the HorseStable. Only layout and starting visibility are settled here; no button gets
 * a click handler.
 */
#include <string>

#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_parts {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using furlong::stable::BreedingViewRefs;
using furlong::stable::HorseCardFields;
using furlong::stable::StableTexts;
using namespace stable_ui;

constexpr float kCardTop = 88;
constexpr float kCardWidth = 380;
constexpr float kCardHeight = 488;
// The row under the skills, inside the card, where a side is browsed and chosen.
constexpr float kChoiceRowTop = 432;
// The row ends at 432 + 48 = 480, which leaves 8 units above the card's lower edge at 488.
// Changing either height means checking this sum again.
constexpr float kChoiceRowHeight = 48;

// One side of the pen: the prefix of its objects' names ("male", "female"), the same with a
// capital for the names that carry it in the middle, what its horse is, where its card stands,
// the fields its objects fill and its card's table.
struct Side {
  const char* prefix;
  const char* infix;
  const char* role;
  // Pointers to members let one function read or fill a different field for each side. They are
  // applied to a HorseStable as stable.*side.field, which compiles only while HorseStable has
  // BreedingViewRefs as an accessible base.
  std::string StableTexts::*unavailableText;
  float x;
  Ref<GameObject> BreedingViewRefs::*description;
  Ref<GameObject> BreedingViewRefs::*browse;
  Ref<GameObject> BreedingViewRefs::*unavailable;
  Ref<GameObject> BreedingViewRefs::*chosenPrompt;
  Ref<Button> BreedingViewRefs::*goToMarket;
  Ref<Button> BreedingViewRefs::*select;
  Ref<Button> BreedingViewRefs::*cancel;
  Ref<Button> BreedingViewRefs::*next;
  Ref<Button> BreedingViewRefs::*prev;
  const HorseCardFields* card;
};

// The values are matched to Side by position. Many neighbouring fields share a type, so two
// swapped entries would still compile and would wire the wrong button or panel; keep the order of
// the struct.
constexpr Side kStallionSide{"male",
                             "Male",
                             "Stallion",
                             &StableTexts::maleUnavailableOptionsParent,
                             24,
                             &BreedingViewRefs::maleDescriptionParent,
                             &BreedingViewRefs::maleNextPrevSelectParent,
                             &BreedingViewRefs::maleUnavailableOptionsParent,
                             &BreedingViewRefs::maleSelectedPrompt,
                             &BreedingViewRefs::maleGoToMarketButton,
                             &BreedingViewRefs::selectMaleButton,
                             &BreedingViewRefs::cancelSelectionMaleButton,
                             &BreedingViewRefs::nextMaleButton,
                             &BreedingViewRefs::prevMaleButton,
                             &furlong::stable::kStallionCard};

// The card spans 876 to 1256 and the stallion's 24 to 404, so both stand 236 units from the middle
// at 640. Moving one side means moving the other by the same amount the opposite way.
constexpr Side kMareSide{"female",
                         "Female",
                         "Mare",
                         &StableTexts::femaleUnavailableOptionsParent,
                         876,
                         &BreedingViewRefs::femaleDescriptionParent,
                         &BreedingViewRefs::femaleNextPrevSelectParent,
                         &BreedingViewRefs::femaleUnavailableOptionsParent,
                         &BreedingViewRefs::femaleSelectedPrompt,
                         &BreedingViewRefs::femaleGoToMarketButton,
                         &BreedingViewRefs::selectFemaleButton,
                         &BreedingViewRefs::cancelSelectionFemaleButton,
                         &BreedingViewRefs::nextFemaleButton,
                         &BreedingViewRefs::prevFemaleButton,
                         &furlong::stable::kMareCard};

// With the prefix "female" and the rest "RoleText" this gives "femaleRoleText".
std::string Named(const char* prefix, const std::string& rest) {
  return prefix + rest;
}

// "selectMaleButton", "nextFemaleButton" and the like.
std::string ButtonOf(const char* verb, const Side& side) {
  // The infix is made a string first because two plain character pointers cannot be added.
  return verb + std::string(side.infix) + "Button";
}

// The horse's card, with what the horse is where other cards show the gender.
GameObject& BuildSideCard(Scene& scene, GameObject& view, const Side& side, HorseStable& stable) {
  // Both the card and the box for a missing horse use this rectangle, so one can take the other's
  // place without a shift. The card is returned because the choice row becomes its child.
  GameObject& description =
      HorseCardPanel(scene, &view, Named(side.prefix, "DescriptionParent"), *side.card, stable,
                     ui::TopLeft(side.x, kCardTop, kCardWidth, kCardHeight));
  ui::Text(scene, &description, Named(side.prefix, "RoleText"), ui::TopLeft(16, 62, 170, 32),
           side.role, 22, ui::theme::kText, engine::TextAlign::Left);
  stable.*side.description = &description;
  return description;
}

// Browsing and choosing, and in the same place the mark of the choice and the button that
// undoes it; the choice hides the first and shows the second.
void BuildChoiceRow(Scene& scene, GameObject& card, const Side& side, HorseStable& stable) {
  // The three buttons fill the 348 units exactly: 0 to 64, 74 to 274 and 284 to 348, with gaps of
  // 10. They share this node, so hiding it takes the whole row away at once.
  auto& browse = ui::Node(scene, &card, Named(side.prefix, "NextPrevSelectParent"),
                          ui::TopLeft(16, kChoiceRowTop, 348, kChoiceRowHeight));
  stable.*side.prev = &ui::MakeButton(scene, &browse, ButtonOf("prev", side),
                                      ui::TopLeft(0, 0, 64, kChoiceRowHeight), "<");
  stable.*side.select =
      &ui::ColouredButton(scene, &browse, ButtonOf("select", side),
                          ui::TopLeft(74, 0, 200, kChoiceRowHeight), "Choose", ui::theme::kAccent);
  stable.*side.next = &ui::MakeButton(scene, &browse, ButtonOf("next", side),
                                      ui::TopLeft(284, 0, 64, kChoiceRowHeight), ">");
  stable.*side.browse = &browse;

  // The mark covers 16 to 216 and the undo button 226 to 364, together the same span as the
  // browsing row. They are separate children of the card rather than of one node, so each has to
  // be shown and hidden by itself.
  auto& prompt =
      ui::Panel(scene, &card, Named(side.prefix, "SelectedPrompt"),
                ui::TopLeft(16, kChoiceRowTop, 200, kChoiceRowHeight), ui::theme::kBadge, false);
  ui::Text(scene, &prompt, Named(side.prefix, "SelectedPromptText"), ui::Fill(),
           std::string(side.role) + " chosen", 22, ui::theme::kGold);
  // Hidden from the start, as is the undo button, because no horse has been chosen yet and the
  // browsing row occupies this place.
  prompt.SetActive(false);
  stable.*side.chosenPrompt = &prompt;
  auto& cancel = ui::MakeButton(scene, &card, ButtonOf("cancelSelection", side),
                                ui::TopLeft(226, kChoiceRowTop, 138, kChoiceRowHeight), "Change");
  cancel.gameObject().SetActive(false);
  stable.*side.cancel = &cancel;
}

// In place of the card when the side has no horse: why, and the way to the market.
void BuildUnavailableOptions(Scene& scene, GameObject& view, const Side& side, HorseStable& stable,
                             const StableTexts& texts) {
  // This is a child of the view and not of the card, so it can be shown while the card is hidden.
  auto& box =
      ui::Panel(scene, &view, Named(side.prefix, "UnavailableOptionsParent"),
                ui::TopLeft(side.x, kCardTop, kCardWidth, kCardHeight), ui::theme::kCard, true);
  ui::Text(scene, &box, Named(side.prefix, "UnavailableTitle"), ui::TopLeft(16, 24, 348, 44),
           std::string("No ") + side.role, 32);
  ui::Text(scene, &box, Named(side.prefix, "UnavailableText"), ui::TopLeft(24, 90, 332, 200),
           texts.*side.unavailableText, 24);
  stable.*side.goToMarket = &ui::MakeButton(scene, &box, Named(side.prefix, "GoToMarketButton"),
                                            ui::TopLeft(40, 330, 300, 64), "Horse Market");
  box.SetActive(false);
  stable.*side.unavailable = &box;
}

// The card is built first because the choice row hangs under it. Card and box both start hidden,
// so a side shows neither until one of them is activated.
void BuildSide(Scene& scene, GameObject& view, const Side& side, HorseStable& stable,
               const StableTexts& texts) {
  GameObject& card = BuildSideCard(scene, view, side, stable);
  BuildChoiceRow(scene, card, side, stable);
  card.SetActive(false);
  BuildUnavailableOptions(scene, view, side, stable, texts);
}

// The stud's fee hangs above the pair while studs are browsed or one is chosen.
void BuildStudFee(Scene& scene, GameObject& view, HorseStable& stable) {
  // At 470 to 810 the box fits between the cards, which end at 404 and begin at 876.
  auto& box = ui::Panel(scene, &view, "studBreedingCostBox", ui::TopLeft(470, 200, 340, 76),
                        ui::theme::kCard, true);
  ui::Text(scene, &box, "studBreedingCostCaption", ui::TopLeft(16, 0, 150, 76), "Stud fee", 26,
           ui::theme::kText, engine::TextAlign::Left);
  // The amount starts empty and is reached through this reference; the caption and the coins label
  // are fixed, so they are not kept.
  stable.studBreedPriceText2 =
      &ui::Text(scene, &box, "studBreedPriceText2", ui::TopLeft(150, 0, 110, 76), "", 38,
                ui::theme::kAccent, engine::TextAlign::Right);
  ui::Text(scene, &box, "studBreedingCostCoins", ui::TopLeft(266, 0, 60, 76), "coins", 20,
           ui::theme::kText, engine::TextAlign::Left);
  box.SetActive(false);
  stable.studBreedingCostBox = &box;
}

// Under the pair: the switch between own stallions and studs while the stallion is not chosen,
// then the start with what the breeding costs once both are.
void BuildPairingControls(Scene& scene, GameObject& view, HorseStable& stable) {
  // Both buttons take this one rectangle and neither is hidden here, so whoever drives the view
  // must show at most one at a time.
  const auto toggle = ui::TopLeft(490, 572, 300, 56);
  stable.femaleHireStudButton =
      &ui::MakeButton(scene, &view, "femaleHireStudButton", toggle, "Hire a Stud");
  stable.cancelStudHireButton =
      &ui::MakeButton(scene, &view, "cancelStudHireButton", toggle, "Use My Stallion");
  // The button starts at 616 while the switch above reaches down to 628, so the two should not be
  // visible together.
  auto& start =
      ui::ColouredButton(scene, &view, "startBreedingButton", ui::TopLeft(470, 616, 340, 72),
                         "Start Breeding", ui::theme::kAccent);
  // As a child of the start button the line shows and hides with it. Its offset of -44 puts it at
  // 616 - 44 = 572, ending at 610, just above the button; 50 units on either side centre its 240
  // in the button's 340.
  auto& cost = ui::Panel(scene, &start.gameObject(), "breedingCostLine",
                         ui::TopLeft(50, -44, 240, 38), ui::theme::kBadge, false);
  ui::Text(scene, &cost, "breedingCostCaption", ui::TopLeft(12, 0, 90, 38), "Cost:", 22,
           ui::theme::kLightText, engine::TextAlign::Left);
  stable.studBreedPriceText =
      &ui::Text(scene, &cost, "studBreedPriceText", ui::TopLeft(96, 0, 132, 38), "", 24,
                ui::theme::kGold, engine::TextAlign::Right);
  stable.startBreedingButton = &start;
}

}  // namespace

// The view's children are placed while it is being built, and the root is hidden last. The stable
// keeps the root too, so the whole pen can be switched on or off through one object.
void BuildBreedingView(Scene& scene, HorseStable& stable, const StableTexts& texts) {
  auto& view = ui::Node(scene, nullptr, "breedHorseUIParent", ui::Fill());
  ViewTitle(scene, &view, "breedingTitle", "Breeding Pen");
  ui::Text(scene, &view, "breedingHint", kHintAbovePen,
           "Choose a stallion and a mare, then start breeding.", 24);
  BuildSide(scene, view, kStallionSide, stable, texts);
  BuildSide(scene, view, kMareSide, stable, texts);
  BuildStudFee(scene, view, stable);
  BuildPairingControls(scene, view, stable);
  view.SetActive(false);
  stable.breedHorseUIParent = &view;
}

}  // namespace scenes::stable_parts
