// Roster costs on real files: the start-up load and sort, and the writes behind every change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "game/roster/roster.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"
#include "tests/support/horse_record.h"
#include "tests/support/temp_folder.h"

namespace {

using furlong::roster::HorseData;
using furlong::roster::Roster;

// The benchmarks' horse number `index`: the horses differ in class, gender, age and price.
HorseData NumberedHorse(int index) {
  HorseData horse = testing_support::HorseRecord("Horse Number" + std::to_string(index),
                                                 {.horseClass = index % 4,
                                                  .isMale = index % 2 == 0,
                                                  .price = 1000 + index,
                                                  .isAdult = index % 5 != 0,
                                                  .isNursing = index % 7 == 0,
                                                  .skills = {20, 15, 30, 12, 8}});
  horse.spotsActive = {true, false, true, false, true, false};
  return horse;
}

// A roster of `count` owned horses, saved the way the game saves them.
void Populate(Roster& roster, int count) {
  roster.SortHorses();
  for (int i = 0; i < count; ++i) {
    HorseData horse = NumberedHorse(i);
    roster.AddHorse(horse);
  }
}

// The scene's start-up: load, then sort, whose owned-horses rewrite finds the file unchanged.
void BM_LoadAndSort(benchmark::State& state) {
  const engine::LogCapture quiet;
  const testing_support::TempFolder folder;
  Roster roster(folder.Path());
  Populate(roster, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    roster.GenerateAllHorsesData();
    roster.SortHorses();
    benchmark::DoNotOptimize(roster.horsesInStable.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadAndSort)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond)->Complexity();

// An owned-horses rewrite whose bytes changed, so the atomic write and fsync really happen.
void BM_OwnedHorsesRewrite(benchmark::State& state) {
  const engine::LogCapture quiet;
  const testing_support::TempFolder folder;
  Roster roster(folder.Path());
  Populate(roster, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    roster.ownedHorses.shopHorses ^= 1;
    roster.UpdateOwnedHorsesFile();
  }
}
BENCHMARK(BM_OwnedHorsesRewrite)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

// One changed horse written over its file.
void BM_HorseFileWrite(benchmark::State& state) {
  const engine::LogCapture quiet;
  const testing_support::TempFolder folder;
  Roster roster(folder.Path());
  Populate(roster, 0);
  HorseData horse = NumberedHorse(0);
  roster.AddHorse(horse);
  const auto file = furlong::roster::HorseFile(folder.Path(), horse.horseID);
  for (auto _ : state) {
    horse.level ^= 1;
    furlong::roster::WriteSaveFile(file, horse, furlong::roster::OpenMode::OpenExisting);
  }
}
BENCHMARK(BM_HorseFileWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
