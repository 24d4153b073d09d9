#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/balance/lab_horses.h"
#include "game/derby/derby_tier.h"
#include "game/race/race_content.h"

namespace balance {

// What the lab reads of the content once, for every thread to share unchanged.
struct LabContent {
  std::vector<furlong::derby::DerbyTier> tiers;
  furlong::race::StartupMeterTuning meter;
  std::vector<int32_t> stableSlotPrices;
  HorseTables horseTables;
};

// Throws std::runtime_error naming the file and the entry at a content fault.
LabContent LoadLabContent(const std::filesystem::path& contentFolder);

// A race longer than this is given up; its row shows place 0.
inline constexpr double kRaceCutOffSeconds = 300;

}  // namespace balance
