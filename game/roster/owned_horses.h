#pragma once

#include <cstdint>
#include <vector>

namespace furlong::roster {

// The roster's index: which horse ids are owned and the highest id ever given out.
struct OwnedHorses {
  int32_t ownedHorsesCount = 0;
  std::vector<int32_t> ownedHorseIds;
  int32_t currentMaxID = 0;
  int32_t shopHorses = 0;
  std::vector<int32_t> shopHorsesIds;

  // Appends the id and makes it the highest given out; the count is kept by the caller.
  void AddNewHorse(int32_t id) {
    ownedHorseIds.push_back(id);
    currentMaxID = id;
  }
  void IncreseCount() { ++ownedHorsesCount; }
  void DecreaseCount() { --ownedHorsesCount; }

  bool operator==(const OwnedHorses&) const = default;
};

}  // namespace furlong::roster
