/*
 * Runs the upgrade view for the horse in the current stable slot: shows it, prices its five skills
 * and sells one skill point at a time. A purchase takes two steps: RequestUpgrade tests the limits
 * and opens the confirm panel, then the handler bound there leads to SaveUpgraded, which changes
 * the horse, charges the coins and reloads card and prices. The costs live in members filled by
 * LoadUpgradePrices, so that method has to run before a request, a confirmation or a sale reads
 * them.
 */
#include <string>

#include "engine/log.h"
#include "engine/save_scope.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/roster/horse_dressing.h"
#include "game/sound/sound_effects.h"
#include "game/stable/horse_card_fields.h"
#include "game/stable/horse_stable.h"

namespace furlong::stable {

void HorseStable::GoToUpgradeHorses() {
  LeaveCurrentView(false);
  ActivateUpgradeHorsesUIAndCams();
  LoadUpgradeHorse();
  LoadUpgradePrices();
  Bind(backButton, [this] { UpgradeBack(); });
  Ads();
  Analytics("In Horse Upgrade");
}

void HorseStable::ActivateUpgradeHorsesUIAndCams() {
  SetShown(horseUpgradeCamera, true);
  SetShown(upgradeUIParent, true);
  ResetHorseCardSliders(WidgetsOf(*this, kUpgradeCard));
}

void HorseStable::LoadUpgradeHorse() {
  const auto horse = UpgradeHorse();
  // A slot can be empty when the list holds fewer horses than the slot index needs. The model is
  // hidden so that it does not show the horse dressed last.
  if (!horse) {
    engine::LogError("HorseStable: stable slot " + std::to_string(_currentStableSlotInView) +
                     " holds no horse to upgrade");
    SetShown(outDoorsUpgradeHorse, false);
    return;
  }
  SetShown(outDoorsUpgradeHorse, true);
  if (const auto* colours = Colours(); colours && outDoorsUpgradeHorse)
    roster::DressHorse(*outDoorsUpgradeHorse, *horse, *colours);
  LoadUpgradeHorseData();
}

void HorseStable::LoadUpgradeHorseData() {
  if (const auto horse = UpgradeHorse()) FillHorseCard(WidgetsOf(*this, kUpgradeCard), *horse);
}

void HorseStable::LoadUpgradePrices() {
  const auto horse = UpgradeHorse();
  if (!horse) return;
  for (const Skill skill : kAllSkills) {
    // The price follows the whole part of the skill: 4.7 counts as 4 and costs 4 * 100 + 100 =
    // 500. CostOf returns a reference, so this assignment fills the cost member itself.
    CostOf(skill) = GetPrice(TruncatedSkill((*horse).*TextsOf(skill).field));
    SetText(CostLabelOf(skill), std::to_string(CostOf(skill)));
  }
  // The selling price is made from the five costs, so it can only be worked out after the loop.
  UpdateHorseSellingPrice();
}

// Half the sum of the five upgrade costs: 200, 300, 400, 500 and 600 add up to 2000 and give 1000.
// ConfirmSellHorse pays out this same member, so the amount paid matches the one on the labels.
void HorseStable::UpdateHorseSellingPrice() {
  _currentHorseSellingPrice = SellingPrice(
      {_currentSpeedUpgradeCost, _currentAccelerationUpgradeCost, _currentStaminaUpgradeCost,
       _currentSprintUpgradeCost, _currentJumpUpgradeCost});
  const std::string price = std::to_string(_currentHorseSellingPrice);
  SetText(upgradeHorseSellPriceText, price);
  SetText(upgradeHorseSellConfirmText, "Sell horse for");
  SetText(upgradeHorseSaleConfirmPriceText, price);
}

// The refusals are tested in this order and only the first that applies shows its panel.
bool HorseStable::CheckCanUpgrade(int32_t statValue, int32_t price) {
  const int32_t cash = progress::Balance(world().prefs());
  if (CheckIfMaxLevel()) {
    SetShown(maxLevelReachedPanel, true);
    return false;
  }
  if (statValue >= roster::kSkillMax) {
    SetShown(statMaxedOutPanel, true);
    return false;
  }
  if (cash >= price) return true;
  SetShown(lowCashPanel, true);
  return false;
}

bool HorseStable::CheckIfMaxLevel() const {
  const auto horse = UpgradeHorse();
  // A missing horse counts as capped, so CheckCanUpgrade refuses it before looking at skill or
  // coins.
  return !horse || IsAtLevelCap(*horse);
}

// Nothing is charged or changed here. The five skills share one confirm button, so each accepted
// request binds it to the handler of its own skill. The analytics event is sent for refused
// requests too.
void HorseStable::RequestUpgrade(Skill skill) {
  const auto horse = UpgradeHorse();
  if (!horse) return;
  const SkillTexts& texts = TextsOf(skill);
  const int32_t cost = CostOf(skill);
  if (CheckCanUpgrade(TruncatedSkill((*horse).*texts.field), cost)) {
    Bind(confirmUpgradeButton, [this, handler = ConfirmHandlerOf(skill)] { (this->*handler)(); });
    SetText(upgradeHorseConfirmText, std::string(texts.confirmWording));
    SetText(upgradeHorseConfirmPriceText, std::to_string(cost));
    SetShown(upgradeConfirmPanel, true);
  }
  Analytics(texts.requestText);
}

// The request already tested the caps and the coins; the confirmation charges the cost it
// showed.
void HorseStable::SaveUpgraded(Skill skill) {
  const auto horse = UpgradeHorse();
  if (!horse || !_horsesDataManager) return;
  const engine::SaveScope save(world());
  const SkillTexts& texts = TextsOf(skill);
  // The cost is copied before LoadUpgradePrices replaces it with the next one: raising a skill
  // from 4 to 5 charges 500, and the label then shows 600.
  const int32_t cost = CostOf(skill);
  (*horse).*texts.field += 1.0f;
  // Every skill point also raises the horse's level, which IsAtLevelCap tests, so the five skills
  // draw on one shared allowance.
  horse->level += 1;
  _horsesDataManager->UpdatedHorseData(*horse);
  AddCoins(-cost);
  LoadUpgradeHorseData();
  LoadUpgradePrices();
  SetShown(upgradeConfirmPanel, false);
  sound::SoundEffects::PlayEffect(sound::SoundEffect::Upgrade);
  Analytics(texts.successText);
  // StableAdsAllowed requires this flag, and of the five skills only speed sets it here.
  if (skill == Skill::Speed) progress::SetFlag(world().prefs(), progress::kHorseUpGraded);
}

HorseStable::Handler HorseStable::ConfirmHandlerOf(Skill skill) {
  switch (skill) {
    case Skill::Speed:
      return &HorseStable::SaveUpgradedSpeed;
    case Skill::Acceleration:
      return &HorseStable::SaveUpgradedAcceleration;
    case Skill::Stamina:
      return &HorseStable::SaveUpgradedStamina;
    case Skill::Sprint:
      return &HorseStable::SaveUpgradedSprint;
    case Skill::Jump:
      return &HorseStable::SaveUpgradedJump;
  }
  return &HorseStable::SaveUpgradedSpeed;
}

// Returns the member itself and not a copy, because LoadUpgradePrices writes through it. A new
// skill needs a case here, in ConfirmHandlerOf and in CostLabelOf; without one it would share the
// speed cost.
int32_t& HorseStable::CostOf(Skill skill) {
  switch (skill) {
    case Skill::Speed:
      return _currentSpeedUpgradeCost;
    case Skill::Acceleration:
      return _currentAccelerationUpgradeCost;
    case Skill::Stamina:
      return _currentStaminaUpgradeCost;
    case Skill::Sprint:
      return _currentSprintUpgradeCost;
    case Skill::Jump:
      return _currentJumpUpgradeCost;
  }
  return _currentSpeedUpgradeCost;
}

engine::Label* HorseStable::CostLabelOf(Skill skill) const {
  switch (skill) {
    case Skill::Speed:
      return upgradeSpeedPriceText.get();
    case Skill::Acceleration:
      return upgradeAccelerationPriceText.get();
    case Skill::Stamina:
      return upgradeStaminaPriceText.get();
    case Skill::Sprint:
      return upgradeSprintText.get();
    case Skill::Jump:
      return upgradeJumpText.get();
  }
  return nullptr;
}

// The horse is looked up by slot on every call, so no method here holds on to one that a sale has
// since removed from the list.
std::shared_ptr<roster::HorseData> HorseStable::UpgradeHorse() const {
  return StableHorseAt(_currentStableSlotInView);
}

}  // namespace furlong::stable
