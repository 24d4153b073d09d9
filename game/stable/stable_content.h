#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace furlong::stable {

// The stable scene's own texts: its tutorial hints, refusal panels, boxes and the cut-scene
// captions, each named after the object that shows it.
struct StableTexts {
  std::string firstSlotUnlock;
  std::string firstHorsePurchase;
  std::string firstUpgradeTut;
  std::string secondRaceTut;
  std::string breedingTut;
  std::string unlockStableSlot2Tut;
  std::string matureFoalTut;
  std::string thirdRaceTut;
  std::string lowCashPanel;
  std::string noFreeStableSlotsPanel;
  std::string maxLevelReachedPanel;
  std::string statMaxedOutPanel;
  std::string stableEmptyBox;
  std::string isFoalingBox;
  std::string unlockPrevSlotUI;
  std::string marketSoldOutBox;
  std::string maleUnavailableOptionsParent;
  std::string femaleUnavailableOptionsParent;
  std::string noFoalsAvailable;
  std::string newHorseCaption;
  std::string foalBornCaption;
};

struct StableContent {
  // One price per stable slot, in slot order; the slot count is their number.
  std::vector<int32_t> stableSlotPrices;
  StableTexts texts;
};

// stable.json, checked whole: at least one slot price, each a whole number of coins from 0 up,
// every text present and not empty, and no member beyond these. Throws std::runtime_error naming
// the file and the entry at the first fault.
StableContent LoadStableContent(const std::filesystem::path& contentFolder);

}  // namespace furlong::stable
