#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>

#include "engine/instance.h"
#include "engine/object.h"
#include "game/roster/horse_colours.h"
#include "game/roster/horse_data.h"
#include "game/roster/horse_generator.h"
#include "game/roster/horse_names.h"
#include "game/roster/roster.h"

namespace furlong::roster {

// The scene's roster manager: loads and sorts the owned horses when its scene starts, then
// draws this visit's market and studs. Screens index its lists and call its operations;
// nothing of it outlives the scene.
class HorsesDataManager : public engine::Component, public Roster {
 public:
  explicit HorsesDataManager(std::filesystem::path dataFolder) : Roster(std::move(dataFolder)) {}

  // The cached manager while it exists, else the first active one in the loaded scenes.
  static HorsesDataManager* Instance() { return _instance.Get(); }

  HorseNames horseNames;
  HorseColours horseColours;
  int32_t maxHorsesInStore = 0;
  int32_t maxStudsForBreeding = 0;

  // Appends maxStudsForBreeding studs for hire to studHorses.
  void GenerateStudHorses();
  // Appends the 7 opponents of the last started race to raceHorses.
  void GenerateRaceHorses();
  // Creates the foal of the two parents, appends it to foals and adds it to the roster with
  // its own file; false when the roster takes no new horse. The caller sorts afterwards.
  bool BreedHorses(const HorseData& horseMale, const HorseData& horseFemale);

 protected:
  void Start() override;

 private:
  // Appends maxHorsesInStore market horses to horsesInStore.
  void GenerateStoreHorses();
  // Draws from the world's random source with the progress saved right now.
  HorseGenerator Generator();

  static inline thread_local engine::InstanceLookup<HorsesDataManager> _instance;
};

}  // namespace furlong::roster
