// Roster costs on real files: the start-up load and sort, a whole stable start, and the writes
// behind every change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "game/roster/record_text.h"
#include "game/roster/roster.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"
#include "game/roster/save_message.h"
#include "game/services/adds_calling.h"
#include "game/services/analytics/vel_analytics.h"
#include "scenes/register_scenes.h"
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

void WriteMessage(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << furlong::roster::EncodeSaveMessage(text);
}

// The files a roster of `count` owned horses leaves, byte for byte, written without the fsyncs of
// the game's own writes so that thousands of horses are quick to set up.
void Populate(const std::filesystem::path& folder, int count) {
  std::filesystem::create_directories(furlong::roster::HorsesDataFolder(folder));
  std::filesystem::create_directories(furlong::roster::OwnedHorsesFolder(folder));
  furlong::roster::OwnedHorses index;
  for (int i = 0; i < count; ++i) {
    HorseData horse = NumberedHorse(i);
    horse.isOwned = true;
    horse.horseID = i + 1;
    WriteMessage(furlong::roster::HorseFile(folder, horse.horseID), furlong::roster::ToText(horse));
    index.AddNewHorse(horse.horseID);
  }
  index.ownedHorsesCount = count;
  WriteMessage(furlong::roster::OwnedHorsesFile(folder), furlong::roster::ToText(index));
}

// The manager's start-up: load, then sort, whose owned-horses rewrite finds the file unchanged.
void BM_LoadAndSort(benchmark::State& state) {
  const engine::LogCapture quiet;
  const testing_support::TempFolder folder;
  Populate(folder.Path(), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Roster roster(folder.Path());
    roster.GenerateAllHorsesData();
    roster.SortHorses();
    benchmark::DoNotOptimize(roster.horsesInStable.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadAndSort)
    ->Arg(30)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// "HorseStable" from its load to a second later: the manager's start-up and the stable's own
// sort when it sets itself up half a second in.
void BM_StableStart(benchmark::State& state) {
  const engine::LogCapture quiet;
  const testing_support::TempFolder folder;
  Populate(folder.Path(), static_cast<int>(state.range(0)));
  engine::World world(engine::WorldSettings{.dataFolder = folder.Path()});
  scenes::RegisterAllScenes(world);
  auto& services = world.CreateObject("services");
  services.AddComponent<furlong::services::AddsCalling>();
  services.AddComponent<furlong::services::VelAnalytics>();
  for (auto _ : state) {
    world.LoadScene("HorseStable");
    for (int frame = 0; frame < 60; ++frame) world.Frame(1.0 / 60);
  }
}
BENCHMARK(BM_StableStart)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// An owned-horses rewrite whose bytes changed, so the atomic write and fsync really happen.
void BM_OwnedHorsesRewrite(benchmark::State& state) {
  const engine::LogCapture quiet;
  const testing_support::TempFolder folder;
  Populate(folder.Path(), static_cast<int>(state.range(0)));
  Roster roster(folder.Path());
  roster.SortHorses();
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
  Populate(folder.Path(), 1);
  HorseData horse = NumberedHorse(0);
  horse.isOwned = true;
  horse.horseID = 1;
  const auto file = furlong::roster::HorseFile(folder.Path(), horse.horseID);
  for (auto _ : state) {
    horse.level ^= 1;
    furlong::roster::WriteSaveFile(file, horse, furlong::roster::OpenMode::OpenExisting);
  }
}
BENCHMARK(BM_HorseFileWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
