#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/balance/lab_content.h"
#include "app/balance/lab_horses.h"
#include "app/balance/race_record.h"
#include "app/balance/riding_style.h"

namespace balance {

// One kind of race the sweep rides with many seeds.
struct SweepCell {
  int32_t tier = 0;
  int32_t race = 0;
  bool firstRace = false;
  SweepHorse horse = {};
  RidingStyle style = RidingStyle::kNewcomer;
};

// Times a sweep horse is trained: fresh, half way and at the level cap.
inline constexpr int32_t kSweepUpgrades[] = {0, 5, 10};

// The player's first race on the free horse, then every race of the lowest `tierCount` tiers
// (0: all) on horses of the tier's class at each of kSweepUpgrades; each in every style.
std::vector<SweepCell> SweepCells(const std::vector<furlong::derby::DerbyTier>& tiers,
                                  int32_t tierCount);

// Rides one seeded race of the cell from a fresh data folder under workFolder/folderName.
RaceRecord RideSweepRace(const SweepCell& cell, uint64_t seed, const LabContent& content,
                         const std::filesystem::path& workFolder, const std::string& folderName);

}  // namespace balance
