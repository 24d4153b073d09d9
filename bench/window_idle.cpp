// The main menu left alone in the window, and beside it the floor: a minimal SDL2 + Dear ImGui
// program with five buttons (bench/floor). Each runs as a program of its own under the same
// display (run under xvfb-run -a); after it settles, its processor time over a few seconds
// and its peak memory are read from /proc. FURLONG_PROGRAM names another furlong to measure.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/horse_record.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr auto kSettle = std::chrono::seconds(3);
constexpr auto kMeasured = std::chrono::seconds(5);

struct ProcessTimes {
  double cpuSeconds = 0;
  double peakMiB = 0;
};

// User and system time of all the process's threads, and its peak resident memory.
ProcessTimes ReadTimes(pid_t pid) {
  ProcessTimes times;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::vector<std::string> fields{"", "", ""};
  for (std::string field; rest >> field;) fields.push_back(field);
  if (fields.size() > 15) {
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    times.cpuSeconds = (std::stod(fields[14]) + std::stod(fields[15])) / ticks;
  }
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string entry; std::getline(status, entry);)
    if (entry.rfind("VmHWM:", 0) == 0) times.peakMiB = std::stod(entry.substr(6)) / 1024;
  return times;
}

// Runs the program, lets it settle, measures it, then ends it.
void Measure(benchmark::State& state, std::vector<std::string> arguments) {
  for (auto _ : state) {
    const pid_t pid = fork();
    if (pid == 0) {
      std::vector<char*> argv;
      for (auto& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    std::this_thread::sleep_for(kSettle);
    const ProcessTimes before = ReadTimes(pid);
    const auto begin = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kMeasured);
    const ProcessTimes after = ReadTimes(pid);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (after.peakMiB == 0) state.SkipWithError(("cannot run " + arguments[0]).c_str());
    state.SetIterationTime(wall.count());
    state.counters["cpu_percent"] = 100 * (after.cpuSeconds - before.cpuSeconds) / wall.count();
    state.counters["peak_mib"] = after.peakMiB;
  }
}

// Arg 1: a player with a horse, which the menu shows standing and moving a little.
void BM_IdleMainMenu(benchmark::State& state) {
  const testing_support::TempFolder folder;
  if (state.range(0) == 1)
    testing_support::SaveOwnedHorses(folder.Path(), {testing_support::HorseRecord("Idle Star")});
  const char* chosen = std::getenv("FURLONG_PROGRAM");
  Measure(state, {chosen ? chosen : FURLONG_PROGRAM, "--scene", "MainMenu", "--data-dir",
                  folder.Path().string(), "--seed", "1"});
}
BENCHMARK(BM_IdleMainMenu)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("horse")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void BM_IdleFloor(benchmark::State& state) {
  Measure(state, {IDLE_FLOOR_PROGRAM});
}
BENCHMARK(BM_IdleFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
