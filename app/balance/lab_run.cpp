/*
 * Spreads careers and sweep races over worker threads and collects their records. JobsOf lays out
 * one fixed list; each worker takes the next index from a shared counter and stores the result in
 * that job's own slot, so the order of the records does not depend on which thread finishes first.
 * Meanwhile the calling thread only redraws the bar, then joins the workers and strings the slots
 * together. ErrorTally gathers the error lines of all threads during the run.
 */
#include "app/balance/lab_run.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "app/balance/career.h"
#include "app/balance/sweep.h"
#include "engine/log.h"

namespace balance {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRedrawEvery = std::chrono::milliseconds(200);
// The first race's targets are the tightest, and its three cells are cheap.
constexpr int32_t kFirstRaceSeedsFactor = 4;

// A career, or one seeded race of a sweep cell.
struct Job {
  // When set, the job is a career, and cell and seed are not used.
  std::optional<CareerPlan> career = {};
  SweepCell cell = {};
  uint64_t seed = 0;
};

// Careers are the long jobs, so they go first and no thread is left with one at the end.
std::vector<Job> JobsOf(const LabSettings& settings, const LabContent& content) {
  std::vector<Job> jobs;
  for (const RidingStyle style : kAllStyles)
    for (int32_t seed = 1; seed <= settings.careersPerStyle; ++seed)
      jobs.push_back(
          {.career = CareerPlan{style, static_cast<uint64_t>(seed), settings.careerRaceCap}});
  for (const SweepCell& cell : SweepCells(content.tiers, settings.sweepTiers)) {
    // With 30 seeds per cell, a cell of the first race gets 120 jobs.
    const int32_t seeds = settings.seedsPerCell * (cell.firstRace ? kFirstRaceSeedsFactor : 1);
    for (int32_t seed = 1; seed <= seeds; ++seed)
      jobs.push_back({.cell = cell, .seed = static_cast<uint64_t>(seed)});
  }
  return jobs;
}

// An upper bound, as a career counts with its full race cap; RunLab takes off the races it did not
// need.
int64_t RacesBudgeted(const std::vector<Job>& jobs) {
  int64_t races = 0;
  for (const Job& job : jobs) races += job.career ? job.career->raceCap : 1;
  return races;
}

// Counts the game's error lines by text; the normal lines are dropped.
class ErrorTally {
 public:
  // The sink keeps a pointer to this tally, so the tally must outlive every thread that logs.
  // RunLab declares it before the threads for that reason.
  ErrorTally() {
    _previous = engine::SetLogSink([this](const engine::LogLine& line) {
      if (line.level == engine::LogLevel::Error) Add(line.text);
    });
  }
  ~ErrorTally() { engine::SetLogSink(std::move(_previous)); }
  ErrorTally(const ErrorTally&) = delete;
  ErrorTally& operator=(const ErrorTally&) = delete;

  // Reached from several workers at once, through the sink and for failed jobs, hence the lock.
  void Add(const std::string& text) {
    const std::lock_guard lock(_mutex);
    ++_counts[text];
  }

  std::map<std::string, int64_t> Counts() {
    const std::lock_guard lock(_mutex);
    return _counts;
  }

 private:
  engine::LogSink _previous;
  std::mutex _mutex;
  std::map<std::string, int64_t> _counts;
};

}  // namespace

LabResults RunLab(const LabSettings& settings, const LabContent& content, ProgressBar& bar) {
  const std::vector<Job> jobs = JobsOf(settings, content);
  // Sized before the threads start, so no slot moves while workers write to theirs.
  std::vector<std::vector<RaceRecord>> results(jobs.size());
  std::atomic<size_t> nextJob = 0;
  std::atomic<int64_t> racesDone = 0;
  std::atomic<int64_t> racesTotal = RacesBudgeted(jobs);
  std::atomic<unsigned> working = settings.threads;
  ErrorTally errors;

  const auto runJob = [&](const Job& job, unsigned worker) -> std::vector<RaceRecord> {
    if (!job.career) {
      // A worker runs one job at a time, so its number is enough to keep race folders apart.
      std::vector<RaceRecord> race{RideSweepRace(job.cell, job.seed, content, settings.workFolder,
                                                 "race-" + std::to_string(worker))};
      ++racesDone;
      return race;
    }
    auto races = RunCareer(*job.career, content, settings.workFolder, [&] { ++racesDone; });
    // A career with a cap of 150 that ends after 90 races lowers the total by 60.
    racesTotal -= job.career->raceCap - static_cast<int64_t>(races.size());
    return races;
  };
  // A job that fails loses its races and says why; the others go on.
  const auto work = [&](unsigned worker) {
    // The atomic increment gives each index to one worker only; an index past the end stops it.
    for (size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
      try {
        results[i] = runJob(jobs[i], worker);
      } catch (const std::exception& error) {
        errors.Add(std::string("a job failed: ") + error.what());
      }
    }
    --working;
  };

  const auto start = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  {
    // The threads join at the end of this block, so the results are read only after the last
    // write.
    std::vector<std::jthread> threads;
    for (unsigned worker = 0; worker < settings.threads; ++worker)
      threads.emplace_back(work, worker);
    while (working > 0) {
      bar.Show(racesDone, racesTotal, elapsed());
      std::this_thread::sleep_for(kRedrawEvery);
    }
  }
  // The last redraw in the loop may be older than the last races.
  bar.Show(racesDone, racesTotal, elapsed());
  bar.Finish();

  LabResults lab{.wallSeconds = elapsed(), .errors = errors.Counts()};
  for (auto& result : results) lab.records.insert(lab.records.end(), result.begin(), result.end());
  return lab;
}

}  // namespace balance
