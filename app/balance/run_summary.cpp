/*
 * Condenses a lab run into a RunSummary and presents it in two forms: a JSON file and a line of
 * text. SummaryOf copies settings and results into the struct, and both writers take their speed
 * from RacesPerSecond, so the two agree.
 */
#include "app/balance/run_summary.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace balance {
namespace {

double RacesPerSecond(const RunSummary& summary) {
  // A run with no measured time gives 0 instead of a division by zero.
  return summary.wallSeconds > 0 ? static_cast<double>(summary.races) / summary.wallSeconds : 0;
}

}  // namespace

RunSummary SummaryOf(const LabSettings& settings, const LabResults& results,
                     const std::filesystem::path& contentFolder,
                     const std::vector<furlong::derby::DerbyTier>& tiers) {
  std::vector<std::string> tierNames;
  for (const auto& tier : tiers) tierNames.push_back(tier.tierName);
  // Filled by position, so the order must follow the fields of RunSummary; two swapped int32_t
  // values would still compile.
  return {settings.seedsPerCell,
          settings.careersPerStyle,
          settings.careerRaceCap,
          settings.threads,
          static_cast<int64_t>(results.records.size()),
          results.wallSeconds,
          contentFolder,
          tierNames,
          results.errors};
}

void WriteRunSummary(const std::filesystem::path& file, const RunSummary& summary) {
  // Pairs that begin with a string make this list a JSON object rather than an array.
  const nlohmann::json json{{"seedsPerCell", summary.seedsPerCell},
                            {"careersPerStyle", summary.careersPerStyle},
                            {"careerRaceCap", summary.careerRaceCap},
                            {"threads", summary.threads},
                            {"races", summary.races},
                            {"wallSeconds", summary.wallSeconds},
                            {"racesPerSecond", RacesPerSecond(summary)},
                            {"contentFolder", summary.contentFolder.string()},
                            {"tiers", summary.tierNames},
                            {"errors", summary.errors}};
  std::ofstream(file) << json.dump(2) << '\n';
}

std::string SummaryLine(const RunSummary& summary) {
  char line[160];
  // snprintf cuts the text at 159 characters and the terminating zero. The cast makes the count
  // match %lld on platforms where int64_t is a plain long.
  std::snprintf(line, sizeof line, "%lld races in %.1f s (%.1f races/s) on %u threads",
                static_cast<long long>(summary.races), summary.wallSeconds, RacesPerSecond(summary),
                summary.threads);
  return line;
}

}  // namespace balance
