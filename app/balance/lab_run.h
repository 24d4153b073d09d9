#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/balance/lab_content.h"
#include "app/balance/progress_bar.h"
#include "app/balance/race_record.h"

namespace balance {

struct LabSettings {
  // Seeds 1 to this for every sweep cell; the first race's cells take four times as many.
  int32_t seedsPerCell = 0;
  // Careers of every style, seeds 1 to this.
  int32_t careersPerStyle = 0;
  int32_t careerRaceCap = 0;
  // The sweep rides the lowest this many tiers; 0: all.
  int32_t sweepTiers = 0;
  unsigned threads = 1;
  std::filesystem::path workFolder;
};

struct LabResults {
  // Careers first, in style then seed order, then the sweep, cell by cell and seed by seed:
  // the same for every number of threads.
  std::vector<RaceRecord> records = {};
  double wallSeconds = 0;
  // Error lines the game logged, by text, with how often each came.
  std::map<std::string, int64_t> errors = {};
};

// Rides every career and every sweep race, one world per job, on `threads` threads; the bar
// shows the races done as they finish.
LabResults RunLab(const LabSettings& settings, const LabContent& content, ProgressBar& bar);

}  // namespace balance
