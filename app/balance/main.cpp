// furlong-balance: the balance lab. Rides seeded races of the real race scene headless on
// every core, plays whole careers from a new save, and writes the report folder.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "app/balance/lab_content.h"
#include "app/balance/lab_options.h"
#include "app/balance/lab_run.h"
#include "app/balance/lab_world.h"
#include "app/balance/races_csv.h"
#include "app/balance/report_script.h"
#include "app/balance/run_summary.h"
#include "game/content_path.h"

namespace {

// Returned for bad arguments, unreadable content or an unwritable report folder, before any race
// is run; 1 means that the races ran but the report script failed.
constexpr int kExitRefused = 2;

// The library may report 0 cores when it cannot tell, and with no threads RunLab would run no job.
unsigned ThreadsFor(const balance::LabOptions& options) {
  if (options.threads > 0) return options.threads;
  return std::max(1u, std::thread::hardware_concurrency());
}

// Content and report folder are tried first, so a bad one is refused at once and not after a long
// run.
int Run(const balance::LabOptions& options) {
  // The scenes find the content through this, on every thread.
  if (options.contentDir) ::setenv("FURLONG_CONTENT_DIR", options.contentDir->c_str(), 1);
  // Has to come after the variable is set. Setting it belongs here, before RunLab starts its
  // threads, as changing the environment while others read it is a data race.
  const std::filesystem::path contentFolder = furlong::ContentFolder();
  balance::LabContent content;
  try {
    content = balance::LoadLabContent(contentFolder);
  } catch (const std::runtime_error& error) {
    std::cerr << "furlong-balance: " << error.what() << '\n';
    return kExitRefused;
  }
  std::error_code ec;
  // The error is not looked at, because opening the file just below fails as well when the folder
  // is missing.
  std::filesystem::create_directories(options.out, ec);
  std::ofstream csv(options.out / "races.csv");
  if (!csv) {
    std::cerr << "furlong-balance: cannot write the report folder " << options.out << '\n';
    return kExitRefused;
  }

  const balance::LabSettings settings{.seedsPerCell = options.seedsPerCell,
                                      .careersPerStyle = options.careersPerStyle,
                                      .careerRaceCap = options.careerRaceCap,
                                      .sweepTiers = options.sweepTiers,
                                      .threads = ThreadsFor(options),
                                      .workFolder = balance::DefaultWorkFolder()};
  // The bar is told whether stderr is a terminal or, say, a file.
  balance::ProgressBar bar(std::cerr, ::isatty(STDERR_FILENO) != 0);
  const balance::LabResults results = balance::RunLab(settings, content, bar);
  // Each job removes its own folder; this takes away the parent they shared, and a failure does
  // not stop the report.
  std::filesystem::remove_all(settings.workFolder, ec);

  balance::WriteRacesCsv(csv, results.records, content.tiers);
  // Closed before the script starts, so that no rows are still in the buffer.
  csv.close();
  const balance::RunSummary summary = balance::SummaryOf(
      settings, results, std::filesystem::absolute(contentFolder), content.tiers);
  balance::WriteRunSummary(options.out / "run.json", summary);
  std::cerr << balance::SummaryLine(summary) << '\n';
  for (const auto& [text, count] : results.errors)
    std::cerr << "  logged " << count << " times: " << text << '\n';

  // The CSV and the summary are written by now, so they remain even when the script fails.
  const int report = balance::RunReportScript(FURLONG_BALANCE_PYTHON, FURLONG_BALANCE_REPORT_SCRIPT,
                                              options.out, options.plots);
  if (report != 0) std::cerr << "furlong-balance: the report script failed (" << report << ")\n";
  return report == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Leaves out the program name. The views point into argv, which lasts as long as the program.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const balance::ParsedLabOptions parsed = balance::ParseLabOptions(args);
  // Checked before help, so "--help" followed by an unknown argument reports the error.
  if (!parsed.error.empty()) {
    std::cerr << "furlong-balance: " << parsed.error
              << "\nRun furlong-balance --help to see the options.\n";
    return kExitRefused;
  }
  if (parsed.options.help) {
    std::cout << balance::LabUsage();
    return 0;
  }
  return Run(parsed.options);
}
