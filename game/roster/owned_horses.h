#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace furlong::roster {

// The most ids a list of the index may hold: far beyond any stable, far below what would strain
// memory when a damaged file lists millions.
inline constexpr size_t kMostListedIds = 10000;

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
