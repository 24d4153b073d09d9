#include "game/roster/horses_data_manager.h"

#include <memory>

#include "engine/save_scope.h"
#include "engine/world.h"
#include "game/roster/roster_repair.h"

namespace furlong::roster {
namespace {

constexpr int kRaceOpponents = 7;

}  // namespace

// The start-up sequence. The sort loads once more; the market and the studs are generated after
// it, from the sorted roster. What an older version left disagreeing is mended on the way, in one
// save.
void HorsesDataManager::Start() {
  const engine::SaveScope save(world());
  GenerateAllHorsesData();
  RepairIndexAgainstHorseFiles(*this);
  SortHorses();
  RepairStallCounter(*this, world().prefs());
  GenerateStoreHorses();
  GenerateStudHorses();
}

void HorsesDataManager::GenerateStoreHorses() {
  HorseGenerator generator = Generator();
  for (int32_t i = 0; i < maxHorsesInStore; ++i)
    horsesInStore.push_back(std::make_shared<HorseData>(generator.StoreHorse()));
}

void HorsesDataManager::GenerateStudHorses() {
  HorseGenerator generator = Generator();
  for (int32_t i = 0; i < maxStudsForBreeding; ++i)
    studHorses.push_back(std::make_shared<HorseData>(generator.StudHorse()));
}

void HorsesDataManager::GenerateRaceHorses() {
  HorseGenerator generator = Generator();
  for (int i = 0; i < kRaceOpponents; ++i)
    raceHorses.push_back(std::make_shared<HorseData>(generator.RaceHorse()));
}

bool HorsesDataManager::BreedHorses(const HorseData& horseMale, const HorseData& horseFemale) {
  auto foal = std::make_shared<HorseData>(Generator().Foal(horseMale, horseFemale));
  if (!AddHorse(*foal)) return false;
  foals.push_back(std::move(foal));
  return true;
}

HorseGenerator HorsesDataManager::Generator() {
  return HorseGenerator(world().random(), horseNames, horseColours,
                        ReadGenerationProgress(world().prefs()));
}

}  // namespace furlong::roster
