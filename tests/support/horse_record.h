#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/roster/horse_data.h"
#include "game/roster/roster.h"

namespace testing_support {

// What a test says about a horse. The members keep the order of roster::HorseData, so that
// designated initialisers read as the record does.
struct HorseTraits {
  int32_t horseClass = 0;
  bool isMale = false;
  int32_t level = 0;
  int32_t price = 0;
  int32_t texture1 = 0;
  int32_t texture2 = 0;
  bool isInPasture = false;
  bool isAdult = true;
  bool isNursing = false;
  // In the order of roster::kSkills: speed, acceleration, stamina, sprint force, jump force.
  std::array<float, 5> skills{};
};

// A horse as the stable keeps one: named, with the traits given, no pattern spot shown and
// every other member zero.
inline furlong::roster::HorseData HorseRecord(std::string name, const HorseTraits& traits = {}) {
  furlong::roster::HorseData horse;
  horse.horseClass = traits.horseClass;
  horse.horseName = std::move(name);
  horse.isMale = traits.isMale;
  horse.level = traits.level;
  horse.price = traits.price;
  horse.texture1 = traits.texture1;
  horse.texture2 = traits.texture2;
  horse.spotsActive.assign(furlong::roster::kSpotGroupCount, false);
  horse.isInPasture = traits.isInPasture;
  horse.isAdult = traits.isAdult;
  horse.isNursing = traits.isNursing;
  for (size_t i = 0; i < traits.skills.size(); ++i)
    horse.*furlong::roster::kSkills[i] = traits.skills[i];
  return horse;
}

// Writes the horses' save files into the data folder the way the stable adds horses, which
// gives them their ids in the order given.
inline void SaveOwnedHorses(const std::filesystem::path& dataFolder,
                            std::vector<furlong::roster::HorseData> horses) {
  furlong::roster::Roster roster(dataFolder);
  roster.SortHorses();
  for (auto& horse : horses) roster.AddHorse(horse);
}

}  // namespace testing_support
