#include "game/stable/stable_content.h"

#include <array>
#include <limits>
#include <string_view>

#include "game/content_json.h"

namespace furlong::stable {
namespace {

constexpr const char* kStableFile = "stable.json";

struct TextEntry {
  std::string_view name;
  std::string StableTexts::*field;
};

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

const nlohmann::json& Member(const std::filesystem::path& file, const nlohmann::json& object,
                             std::string_view name) {
  const auto found = object.find(name);
  if (found == object.end()) ContentError(file, "entry " + Quoted(name) + " is missing");
  return *found;
}

std::vector<int32_t> SlotPrices(const std::filesystem::path& file, const nlohmann::json& root) {
  const auto& table = Member(file, root, "stableSlotPrices");
  if (!table.is_array() || table.empty())
    ContentError(file, "entry \"stableSlotPrices\" must be a list of at least one price");
  std::vector<int32_t> prices;
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& price = table[i];
    if (!price.is_number_integer() || price.get<int64_t>() < 0 ||
        price.get<int64_t>() > std::numeric_limits<int32_t>::max())
      ContentError(file, "entry \"stableSlotPrices\"[" + std::to_string(i) +
                             "] must be a whole number of coins from 0 up");
    prices.push_back(price.get<int32_t>());
  }
  return prices;
}

StableTexts Texts(const std::filesystem::path& file, const nlohmann::json& root) {
  const auto& texts = Member(file, root, "texts");
  if (!texts.is_object()) ContentError(file, "entry \"texts\" must be an object");
  StableTexts result;
  for (const TextEntry& entry : kTextEntries) {
    const auto& text = Member(file, texts, entry.name);
    if (!IsNonEmptyText(text))
      ContentError(file, "entry \"texts\"." + Quoted(entry.name) + " must be a non-empty text");
    result.*entry.field = text.get<std::string>();
  }
  return result;
}

}  // namespace

StableContent LoadStableContent(const std::filesystem::path& contentFolder) {
  const auto file = contentFolder / kStableFile;
  const nlohmann::json root = ReadContentObject(file);
  return {SlotPrices(file, root), Texts(file, root)};
}

}  // namespace furlong::stable
