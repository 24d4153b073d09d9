#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/roster/horse_colours.h"
#include "game/roster/horse_data.h"
#include "game/roster/horse_names.h"

namespace balance {

// The name and coat tables the game draws horses with.
struct HorseTables {
  furlong::roster::HorseNames names;
  furlong::roster::HorseColours colours;
};

HorseTables LoadHorseTables(const std::filesystem::path& contentFolder);

// The horse a sweep race runs: the free first horse, or a horse of a class trained some times.
struct SweepHorse {
  bool freeHorse = false;
  int32_t horseClass = 0;
  int32_t upgrades = 0;
};

// "free", or the class letter, "+" and the upgrades, such as "C+5".
std::string LabelOf(const SweepHorse& kind);

// That horse for a seed: the market's first horse before the first was taken, or a
// horse of the class with its class's market budget spread by the game's own rule, then trained.
furlong::roster::HorseData MakeHorse(const SweepHorse& kind, const HorseTables& tables,
                                     uint64_t seed);

// Every skill point of the horse.
int32_t SkillPoints(const furlong::roster::HorseData& horse);
// The points the horse holds once trained to its level cap.
int32_t PotentialPoints(const furlong::roster::HorseData& horse);
// The same for a foal of this many skill points, with the class and level breeding gives it.
int32_t FoalPotentialPoints(int32_t skillPoints);
// The skill the one training rule raises: the lower of acceleration and speed, acceleration on
// a tie.
float furlong::roster::HorseData::*SkillToTrain(const furlong::roster::HorseData& horse);

}  // namespace balance
