/*
 * Gathers the tiers, meter tuning, slot prices and horse tables from one folder; the initialisers
 * follow the order of LabContent's fields.
 */
#include "app/balance/lab_content.h"

#include "game/derby/derby_content.h"
#include "game/stable/stable_content.h"

namespace balance {

LabContent LoadLabContent(const std::filesystem::path& contentFolder) {
  return {furlong::derby::LoadDerbyTiers(contentFolder),
          furlong::race::LoadRaceContent(contentFolder).startupMeter,
          furlong::stable::LoadStableContent(contentFolder).stableSlotPrices,
          LoadHorseTables(contentFolder)};
}

}  // namespace balance
