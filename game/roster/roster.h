#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/roster/horse_data.h"
#include "game/roster/known_save_files.h"
#include "game/roster/owned_horses.h"

namespace furlong::roster {

using HorseList = std::vector<std::shared_ptr<HorseData>>;

// The owned horses of one data folder and the working lists they are sorted into. Every load
// creates new records, so list entries are only valid until the next load or sort. A roster
// reads each save file once and reloads from what it read and wrote since (see KnownSaveFiles):
// a scene's manager is a new roster, so every scene start reads the files afresh.
class Roster {
 public:
  explicit Roster(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

  // The roster's index, overwritten from the owned-horses file at every load; its value before
  // the first load is what a first start writes.
  OwnedHorses ownedHorses;

  HorseList horses;
  HorseList horsesInStable;
  HorseList maleHorseCanBreed;
  HorseList femaleHorseCanBreed;
  HorseList foalingMothers;
  HorseList foals;
  HorseList horsesInPasture;
  HorseList horsesInStore;
  HorseList studHorses;
  HorseList raceHorses;

  // Rebuilds `horses` from the save files, creating missing folders and the owned-horses file.
  void GenerateAllHorsesData();
  // Reloads, refills the sorted lists and rewrites the owned-horses file. The market and stud
  // lists are kept; raceHorses is emptied.
  void SortHorses();
  // Makes the record an owned horse with a fresh id and creates its file. Callers sort after.
  // False, with the record untouched, once every 32-bit id has been given out.
  bool AddHorse(HorseData& record);
  // Writes an owned record over its existing file, then rewrites the owned-horses file.
  void UpdatedHorseData(const HorseData& record);
  // Sells an owned horse: drops its id and file, then reloads and sorts.
  void RemoveHorse(HorseData& record);
  // Rewrites the owned-horses file when it exists.
  void UpdateOwnedHorsesFile();

  const std::filesystem::path& dataFolder() const { return _dataFolder; }

 private:
  void LoadOwnedHorses();
  void RebuildIndexFromHorseFiles();
  std::optional<int32_t> NewHorseId() const;
  void KeepIndexConsistent();
  void LoadHorse(HorseData& record, int32_t horseID);
  void WriteHorseFile(const HorseData& record, OpenMode mode);
  void SortOwnedHorse(const std::shared_ptr<HorseData>& horse);
  void LogOwnedHorsesCount() const;

  std::filesystem::path _dataFolder;
  // Every read and write of the save files goes through here, so each file is read once.
  KnownSaveFiles _files;
  // The record parsed from each horse file, by id, with the generation of the bytes it came from.
  struct ParsedHorse {
    const KnownSaveFiles::Known* source;
    uint64_t generation;
    HorseData record;
  };
  std::unordered_map<int32_t, ParsedHorse> _parsedHorses;
};

}  // namespace furlong::roster
