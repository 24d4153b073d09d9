#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/roster/horse_dressing.h"
#include "game/stable/horse_stable.h"
#include "game/stable/shown.h"

namespace furlong::stable {
namespace {

constexpr const char* kFreeText = "Free";

}  // namespace

void HorseStable::GoToHorseMarket() {
  LeaveCurrentView(false);
  ActivateHorseMarketUIAndCams();
  LoadmarketHorses();
  if (backButton) AssignButtonFunctionality(*backButton, [this] { MarketBack(); });
  Analytics("In Horse Market");
}

void HorseStable::ActivateHorseMarketUIAndCams() {
  Show(purchaseHorseUIParent);
  Show(purchaseNextButton);
  Show(purchaseHorseButton);
  Hide(purchasePrevButton);
  Show(horseMarketCamera);
  ResetHorseCardSliders(MarketCard());
}

void HorseStable::LoadmarketHorses() {
  _horsesInMarketCount =
      _horsesDataManager ? static_cast<int32_t>(_horsesDataManager->horsesInStore.size()) : 0;
  _currentMarketHorseInView = 0;
  if (_horsesInMarketCount == 0) {
    ShowSoldOutMarket();
    return;
  }
  Hide(marketSoldOutBox);
  Show(marketHorseDescription);
  Show(marketHorse);
  LoadMarketHorseData(0);
}

// Every market horse of this visit has been bought: nothing to show, browse or buy.
void HorseStable::ShowSoldOutMarket() {
  Hide(marketHorse);
  Hide(marketHorseDescription);
  Hide(purchaseHorseButton);
  Hide(purchaseNextButton);
  Show(marketSoldOutBox);
}

// Until the free first horse is taken, every horse reads as free.
void HorseStable::LoadMarketHorseData(int32_t index) {
  const auto horse = MarketHorseAt(index);
  if (!horse) return;
  FillHorseCard(MarketCard(), *horse);
  if (horsePriceText) {
    horsePriceText->text = horse->price == 0 ? kFreeText : std::to_string(horse->price);
    if (!progress::IsSet(world().prefs(), progress::kFirstHorse)) horsePriceText->text = kFreeText;
  }
  if (const auto* colours = Colours(); colours && marketHorse)
    roster::DressHorse(*marketHorse, *horse, *colours);
}

void HorseStable::MarketHorseNext() {
  if (_horsesInMarketCount == 0) return;
  const int32_t lastIndex = _horsesInMarketCount - 1;
  if (_currentMarketHorseInView < lastIndex) {
    ++_currentMarketHorseInView;
    Show(purchasePrevButton);
    if (_currentMarketHorseInView < lastIndex) {
      LoadMarketHorseData(_currentMarketHorseInView);
      return;
    }
  }
  Hide(purchaseNextButton);
  LoadMarketHorseData(_currentMarketHorseInView);
}

void HorseStable::MarketHorsePrev() {
  if (_horsesInMarketCount == 0) return;
  if (_currentMarketHorseInView > 0) {
    --_currentMarketHorseInView;
    Show(purchaseNextButton);
  }
  if (_currentMarketHorseInView == 0) Hide(purchasePrevButton);
  LoadMarketHorseData(_currentMarketHorseInView);
}

// "FirstHorsePurchase" is written before any test. A purchase leaves the player in the upgrade
// view on the new horse, with the new-horse cut-scene playing over it.
void HorseStable::PurchaseHorse() {
  const auto horse = MarketHorseAt(_currentMarketHorseInView);
  if (!horse || !_horsesDataManager) return;
  engine::Prefs& prefs = world().prefs();
  progress::SetFlag(prefs, progress::kFirstHorsePurchase);
  if (!CheckStableSlots()) {
    Show(noFreeStableSlotsPanel);
    engine::Log("slots unavlable");
    Analytics("Horse Purchase Failed No slots");
    return;
  }
  const int32_t cash = progress::Balance(prefs);
  auto& store = _horsesDataManager->horsesInStore;
  if (progress::IsSet(prefs, progress::kFirstHorse)) {
    if (horse->price > cash) {
      Show(lowCashPanel);
      Analytics("Horse Purchase Fail Low Cash");
      return;
    }
    _horsesDataManager->AddHorse(*horse);
    std::erase(store, horse);
    AddCoins(-horse->price);
  } else {
    progress::SetFlag(prefs, progress::kFirstHorse);
    _horsesDataManager->AddHorse(*horse);
    std::erase(store, horse);
  }
  _horsesInMarketCount = static_cast<int32_t>(store.size());
  if (_horsesInMarketCount > 0) LoadMarketHorseData(0);

  const int32_t consumed = progress::Read(prefs, progress::kStableSlotsConsumed);
  progress::Write(prefs, progress::kStableSlotsConsumed, consumed + 1);
  _currentStableSlotInView = consumed;
  _horsesDataManager->SortHorses();
  KeepNewHorseInView(horse->horseID);
  GoToUpgradeHorses();
  UpdateCoins();

  if (newHorseTimeline) newHorseTimeline->Play();
  Show(loading);
  if (const auto* colours = Colours(); colours && timelineMaleHorse)
    roster::DressHorseBody(*timelineMaleHorse, *horse, *colours);
  Analytics("Horse Purchased");
}

// A new horse is expected in slot "stableSlotsConsumed". It stands elsewhere when that counter
// disagrees with the list (a horse file was lost behind the game's back), or when a matured foal
// is older than a horse bought after its breeding; the view follows the horse either way.
void HorseStable::KeepNewHorseInView(int32_t horseID) {
  const auto inView = StableHorseAt(_currentStableSlotInView);
  if (inView && inView->horseID == horseID) return;
  const auto& list = _horsesDataManager->horsesInStable;
  const auto found = std::ranges::find_if(
      list, [horseID](const auto& listed) { return listed->horseID == horseID; });
  if (found == list.end()) return;
  engine::Log("HorseStable: the new horse stands in slot " + std::to_string(found - list.begin()) +
              ", not in slot " + std::to_string(_currentStableSlotInView));
  _currentStableSlotInView = static_cast<int32_t>(found - list.begin());
}

void HorseStable::MarketBack() {
  GoToStableHorses();
}

std::shared_ptr<roster::HorseData> HorseStable::MarketHorseAt(int32_t index) const {
  if (!_horsesDataManager) return nullptr;
  const auto& store = _horsesDataManager->horsesInStore;
  if (index < 0 || static_cast<size_t>(index) >= store.size()) return nullptr;
  return store[static_cast<size_t>(index)];
}

HorseCardWidgets HorseStable::MarketCard() const {
  return {speedMarketStat,       accelerationMarketStat, staminaMarketStat,
          sprintMarketStat,      jumpMarketStat,         marketHorseNameText,
          marketHorseGenderText, marketHorseClassText,   marketHorseLevelText};
}

}  // namespace furlong::stable
