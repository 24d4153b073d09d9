/*
 * Shows the horses for sale one at a time and sells the one in view. Each visit starts at the
 * first horse in horsesInStore; the pager moves the index, and LoadMarketHorseData fills the card,
 * price and model from it. PurchaseHorse tests the slots and then the cash, moves the horse from
 * the store to the roster and hands over to WelcomeNewHorse. Maturing a foal ends in that same
 * method, which counts the slot and looks for the horse in the sorted stable before the upgrade
 * view opens.
 */
#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/save_scope.h"
#include "engine/world.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/roster/horse_dressing.h"
#include "game/stable/horse_card_fields.h"
#include "game/stable/horse_stable.h"

namespace furlong::stable {
namespace {

constexpr const char* kFreeText = "Free";

}  // namespace

void HorseStable::GoToHorseMarket() {
  LeaveCurrentView(false);
  ActivateHorseMarketUIAndCams();
  // Loading follows activation, which shows the next and buy buttons; an empty market then hides
  // them again.
  LoadmarketHorses();
  Bind(backButton, [this] { MarketBack(); });
  Analytics("In Horse Market");
}

void HorseStable::ActivateHorseMarketUIAndCams() {
  SetShown(purchaseHorseUIParent, true);
  SetShown(purchaseNextButton, true);
  SetShown(purchaseHorseButton, true);
  SetShown(purchasePrevButton, false);
  SetShown(horseMarketCamera, true);
  ResetHorseCardSliders(WidgetsOf(*this, kMarketCard));
}

void HorseStable::LoadmarketHorses() {
  _horsesInMarketCount =
      _horsesDataManager ? static_cast<int32_t>(_horsesDataManager->horsesInStore.size()) : 0;
  _currentMarketHorseInView = 0;
  if (_horsesInMarketCount == 0) {
    ShowSoldOutMarket();
    return;
  }
  SetShown(marketSoldOutBox, false);
  SetShown(marketHorseDescription, true);
  SetShown(marketHorse, true);
  LoadMarketHorseData(0);
}

// Every market horse of this visit has been bought: nothing to show, browse or buy.
void HorseStable::ShowSoldOutMarket() {
  SetShown(marketHorse, false);
  SetShown(marketHorseDescription, false);
  SetShown(purchaseHorseButton, false);
  SetShown(purchaseNextButton, false);
  SetShown(marketSoldOutBox, true);
}

// Until the free first horse is taken, every horse reads as free.
void HorseStable::LoadMarketHorseData(int32_t index) {
  const auto horse = MarketHorseAt(index);
  if (!horse) return;
  FillHorseCard(WidgetsOf(*this, kMarketCard), *horse);
  if (horsePriceText) {
    horsePriceText->text = horse->price == 0 ? kFreeText : std::to_string(horse->price);
    // A horse priced 500 therefore reads "Free" until the kFirstHorse flag is set, matching
    // PurchaseHorse, which takes no coins in that case.
    if (!progress::IsSet(world().prefs(), progress::kFirstHorse)) horsePriceText->text = kFreeText;
  }
  if (const auto* colours = Colours(); colours && marketHorse)
    roster::DressHorse(*marketHorse, *horse, *colours);
}

void HorseStable::MarketHorseNext() {
  if (_horsesInMarketCount == 0) return;
  MarketPager().Next();
  LoadMarketHorseData(_currentMarketHorseInView);
}

void HorseStable::MarketHorsePrev() {
  if (_horsesInMarketCount == 0) return;
  MarketPager().Previous();
  LoadMarketHorseData(_currentMarketHorseInView);
}

// "FirstHorsePurchase" is written before any test. A purchase leaves the player in the upgrade
// view on the new horse, with the new-horse cut-scene playing over it.
void HorseStable::PurchaseHorse() {
  // The shared pointer held here keeps the horse alive after its removal from the store;
  // WelcomeNewHorse still reads it afterwards.
  const auto horse = MarketHorseAt(_currentMarketHorseInView);
  if (!horse || !_horsesDataManager) return;
  const engine::SaveScope save(world());
  engine::Prefs& prefs = world().prefs();
  progress::SetFlag(prefs, progress::kFirstHorsePurchase);
  if (!CheckStableSlots()) {
    SetShown(noFreeStableSlotsPanel, true);
    engine::Log("slots unavlable");
    Analytics("Horse Purchase Failed No slots");
    return;
  }
  const int32_t cash = progress::Balance(prefs);
  auto& store = _horsesDataManager->horsesInStore;
  if (progress::IsSet(prefs, progress::kFirstHorse)) {
    // Cash equal to the price is enough: 300 coins buy a horse priced 300.
    if (horse->price > cash) {
      SetShown(lowCashPanel, true);
      Analytics("Horse Purchase Fail Low Cash");
      return;
    }
    // A roster that refuses the horse ends the purchase before the store shrinks or coins are
    // taken.
    if (!_horsesDataManager->AddHorse(*horse)) return;
    std::erase(store, horse);
    AddCoins(-horse->price);
  } else {
    if (!_horsesDataManager->AddHorse(*horse)) return;
    // The flag is set only once the roster has the horse, so a refusal leaves the free horse still
    // to be had.
    progress::SetFlag(prefs, progress::kFirstHorse);
    std::erase(store, horse);
  }
  _horsesInMarketCount = static_cast<int32_t>(store.size());
  if (_horsesInMarketCount > 0) LoadMarketHorseData(0);
  WelcomeNewHorse(*horse);
  Analytics("Horse Purchased");
}

void HorseStable::WelcomeNewHorse(const roster::HorseData& horse) {
  engine::Prefs& prefs = world().prefs();
  const int32_t consumed = progress::Read(prefs, progress::kStableSlotsConsumed);
  progress::Write(prefs, progress::kStableSlotsConsumed, consumed + 1);
  // Slots count from 0, so the old counter is the expected slot: with 2 consumed, the counter
  // becomes 3 and slot 2 comes into view.
  _currentStableSlotInView = consumed;
  // Sorting comes before the search, and the search before the upgrade view, so that the view
  // opens on the settled slot.
  _horsesDataManager->SortHorses();
  KeepNewHorseInView(horse.horseID);
  GoToUpgradeHorses();
  UpdateCoins();

  if (newHorseTimeline) newHorseTimeline->Play();
  SetShown(loading, true);
  // The breeding cut-scene dresses this same model as the stud, so it has to be dressed again for
  // each new horse.
  if (const auto* colours = Colours(); colours && timelineMaleHorse)
    roster::DressHorseBody(*timelineMaleHorse, horse, *colours);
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
  // A horse missing from the stable list leaves the view at the counter's slot.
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
  // Null stands for no manager or an index outside the store, and callers return on it.
  if (index < 0 || static_cast<size_t>(index) >= store.size()) return nullptr;
  return store[static_cast<size_t>(index)];
}

Pager HorseStable::MarketPager() {
  return {_currentMarketHorseInView, _horsesInMarketCount, purchasePrevButton, purchaseNextButton};
}

}  // namespace furlong::stable
