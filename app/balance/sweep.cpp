/*
 * Lists the kinds of race to sample and rides one of them for a given seed. RideSweepRace prepares
 * a data folder as a saved game, first the horse through a roster and then the progress through
 * the world's prefs, before it starts the race. The record's career fields keep their defaults,
 * which is how the CSV writer knows a sweep race.
 */
#include "app/balance/sweep.h"

#include <algorithm>

#include "app/balance/lab_world.h"
#include "game/progress/pref_keys.h"
#include "game/race/race_ride.h"
#include "game/roster/roster.h"

namespace balance {

namespace progress = furlong::progress;

std::vector<SweepCell> SweepCells(const std::vector<furlong::derby::DerbyTier>& tiers,
                                  int32_t tierCount) {
  std::vector<SweepCell> cells;
  // Tier and race stay 0 here, so these cells ride the first race of the lowest tier.
  for (const RidingStyle style : kAllStyles)
    cells.push_back({.firstRace = true, .horse = {.freeHorse = true}, .style = style});
  // Zero or a negative count takes every tier, and a count above the ladder's length is cut to it.
  const size_t swept =
      tierCount > 0 ? std::min(tiers.size(), static_cast<size_t>(tierCount)) : tiers.size();
  // A tier of 4 races gives 4 * 3 * 3 = 36 cells: three training levels and three styles for each
  // race. The tier's index doubles as the horse's class.
  for (size_t tier = 0; tier < swept; ++tier)
    for (size_t race = 0; race < tiers[tier].races.size(); ++race)
      for (const int32_t upgrades : kSweepUpgrades)
        for (const RidingStyle style : kAllStyles)
          cells.push_back(
              {.tier = static_cast<int32_t>(tier),
               .race = static_cast<int32_t>(race),
               .horse = {.horseClass = static_cast<int32_t>(tier), .upgrades = upgrades},
               .style = style});
  return cells;
}

RaceRecord RideSweepRace(const SweepCell& cell, uint64_t seed, const LabContent& content,
                         const std::filesystem::path& workFolder, const std::string& folderName) {
  const LabFolder folder(workFolder, folderName);
  RaceRecord record{.tier = cell.tier,
                    .race = cell.race,
                    .firstRace = cell.firstRace,
                    .horseLabel = LabelOf(cell.horse),
                    .horse = MakeHorse(cell.horse, content.horseTables, seed),
                    .style = cell.style,
                    .seed = seed};
  {
    // The inner block destroys this roster before a world is made on the same folder.
    furlong::roster::Roster roster(folder.path());
    roster.SortHorses();
    roster.AddHorse(record.horse);
  }
  const auto world = MakeLabWorld(folder.path(), seed);
  engine::Prefs& prefs = world->prefs();
  // The horse stands in the one stall it was bought into.
  progress::SetFlag(prefs, progress::kFirstHorse);
  // One stall open and one taken: none is free.
  progress::Write(prefs, progress::kStableSlotsUnlocked, 1);
  progress::Write(prefs, progress::kStableSlotsConsumed, 1);
  // Left unset for a first race, which is how the game can tell it from later ones.
  if (!cell.firstRace) progress::SetFlag(prefs, progress::kFirstPlay);
  progress::Write(prefs, progress::kCurrenTier, cell.tier);
  progress::Write(prefs, progress::kCurrentRace, cell.race);
  const furlong::race::RideResult ride =
      furlong::race::RideRace(*world, PlanOf(cell.style, content.meter), kRaceCutOffSeconds);
  record.place = ride.place;
  record.seconds = ride.seconds;
  record.coins = ride.coins;
  return record;
}

}  // namespace balance
