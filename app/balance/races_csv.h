#pragma once

#include <ostream>
#include <vector>

#include "app/balance/lab_content.h"
#include "app/balance/race_record.h"

namespace balance {

// races.csv: a header, then one row per race, sweep and careers alike. Tier and race are
// indices with their names beside them; a career's columns are empty in a sweep row.
void WriteRacesCsv(std::ostream& out, const std::vector<RaceRecord>& records,
                   const std::vector<furlong::derby::DerbyTier>& tiers);

}  // namespace balance
