#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/balance/lab_run.h"
#include "game/derby/derby_tier.h"

namespace balance {

// What run.json records of a lab run, for the report's heading.
struct RunSummary {
  int32_t seedsPerCell = 0;
  int32_t careersPerStyle = 0;
  int32_t careerRaceCap = 0;
  unsigned threads = 0;
  int64_t races = 0;
  double wallSeconds = 0;
  std::filesystem::path contentFolder;
  // The ladder's tier names, lowest first.
  std::vector<std::string> tierNames;
  std::map<std::string, int64_t> errors;
};

RunSummary SummaryOf(const LabSettings& settings, const LabResults& results,
                     const std::filesystem::path& contentFolder,
                     const std::vector<furlong::derby::DerbyTier>& tiers);
void WriteRunSummary(const std::filesystem::path& file, const RunSummary& summary);
// "12345 races in 61.2 s (201.7 races/s) on 15 threads".
std::string SummaryLine(const RunSummary& summary);

}  // namespace balance
