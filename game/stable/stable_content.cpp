/*
 * Reads the slot prices and the texts of the stable scene from stable.json. One table pairs each
 * text's JSON name with its StableTexts field, and it drives both the check of the member names
 * and the copying, so the two cannot drift apart.
 */
#include "game/stable/stable_content.h"

#include <array>
#include <string_view>
#include <vector>

#include "game/content_json.h"

namespace furlong::stable {
namespace {

constexpr const char* kStableFile = "stable.json";

// The pointer to member lets one loop fill every field of StableTexts.
struct TextEntry {
  std::string_view name;
  std::string StableTexts::*field;
};

// A new text needs a field in StableTexts, a row here and a larger array size. A size above the
// number of rows would add entries with an empty name and a null field pointer.
constexpr std::array<TextEntry, 21> kTextEntries{{
    {"firstSlotUnlock", &StableTexts::firstSlotUnlock},
    {"firstHorsePurchase", &StableTexts::firstHorsePurchase},
    {"firstUpgradeTut", &StableTexts::firstUpgradeTut},
    {"secondRaceTut", &StableTexts::secondRaceTut},
    {"breedingTut", &StableTexts::breedingTut},
    {"unlockStableSlot2Tut", &StableTexts::unlockStableSlot2Tut},
    {"matureFoalTut", &StableTexts::matureFoalTut},
    {"thirdRaceTut", &StableTexts::thirdRaceTut},
    {"lowCashPanel", &StableTexts::lowCashPanel},
    {"noFreeStableSlotsPanel", &StableTexts::noFreeStableSlotsPanel},
    {"maxLevelReachedPanel", &StableTexts::maxLevelReachedPanel},
    {"statMaxedOutPanel", &StableTexts::statMaxedOutPanel},
    {"stableEmptyBox", &StableTexts::stableEmptyBox},
    {"isFoalingBox", &StableTexts::isFoalingBox},
    {"unlockPrevSlotUI", &StableTexts::unlockPrevSlotUI},
    {"marketSoldOutBox", &StableTexts::marketSoldOutBox},
    {"maleUnavailableOptionsParent", &StableTexts::maleUnavailableOptionsParent},
    {"femaleUnavailableOptionsParent", &StableTexts::femaleUnavailableOptionsParent},
    {"noFoalsAvailable", &StableTexts::noFoalsAvailable},
    {"newHorseCaption", &StableTexts::newHorseCaption},
    {"foalBornCaption", &StableTexts::foalBornCaption},
}};

std::vector<std::string_view> TextNames() {
  std::vector<std::string_view> names;
  for (const TextEntry& entry : kTextEntries) names.push_back(entry.name);
  return names;
}

StableTexts ReadTexts(const ContentEntry& texts) {
  // The names are checked as a set before any text is read.
  texts.Expect(TextNames());
  StableTexts result;
  for (const TextEntry& entry : kTextEntries) result.*entry.field = texts.Member(entry.name).Text();
  return result;
}

}  // namespace

StableContent LoadStableContent(const std::filesystem::path& contentFolder) {
  const ContentFile file(contentFolder / kStableFile);
  const ContentEntry root = file.Root();
  root.Expect({"stableSlotPrices", "texts"});
  // The 1 is the least number of prices accepted, so a stable without slots is refused.
  return {root.Member("stableSlotPrices").Elements(&ContentEntry::Whole, 1),
          ReadTexts(root.Member("texts"))};
}

}  // namespace furlong::stable
