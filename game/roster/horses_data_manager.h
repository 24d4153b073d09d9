#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>

#include "engine/instance.h"
#include "engine/object.h"
#include "game/roster/horse_colours.h"
#include "game/roster/horse_names.h"
#include "game/roster/roster.h"

namespace furlong::roster {

// The scene's roster manager: loads and sorts the owned horses when its scene starts. Screens
// index its lists and call its operations; nothing of it outlives the scene.
class HorsesDataManager : public engine::Component, public Roster {
 public:
  explicit HorsesDataManager(std::filesystem::path dataFolder) : Roster(std::move(dataFolder)) {}

  // The cached manager while it exists, else the first active one in the loaded scenes.
  static HorsesDataManager* Instance() { return _instance.Get(); }

  HorseNames horseNames;
  HorseColours horseColours;
  int32_t maxHorsesInStore = 0;
  int32_t maxStudsForBreeding = 0;

 protected:
  void Start() override;

 private:
  static inline engine::InstanceLookup<HorsesDataManager> _instance;
};

}  // namespace furlong::roster
