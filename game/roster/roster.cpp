#include "game/roster/roster.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "game/roster/horse_files.h"
#include "game/roster/known_save_files.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"
#include "game/roster/stored_values.h"

namespace furlong::roster {
namespace {

// An unreadable index is rebuilt, so its bytes are kept aside rather than lost.
void KeepUnreadableAside(const std::filesystem::path& path) {
  if (const auto aside = engine::KeepAside(path))
    engine::LogError(path.string() + " was kept aside as " + aside->string());
}

}  // namespace

void Roster::GenerateAllHorsesData() {
  horses.clear();
  _files.LookForOutsideChanges();
  LoadOwnedHorses();
  horses.reserve(ownedHorses.ownedHorseIds.size());
  for (size_t i = 0; i < ownedHorses.ownedHorseIds.size(); ++i) {
    horses.push_back(std::make_shared<HorseData>());
  }
  const auto horsesFolder = HorsesDataFolder(_dataFolder);
  if (!engine::DirectoryExists(horsesFolder)) engine::CreateDirectories(horsesFolder);
  for (size_t i = 0; i < horses.size(); ++i) LoadHorse(*horses[i], ownedHorses.ownedHorseIds[i]);
}

// A folder in the index's place is left alone; the roster is rebuilt from the horse files but
// cannot be saved until someone moves it.
void Roster::LoadOwnedHorses() {
  const auto folder = OwnedHorsesFolder(_dataFolder);
  if (!engine::DirectoryExists(folder)) engine::CreateDirectories(folder);
  const auto file = OwnedHorsesFile(_dataFolder);
  if (engine::DirectoryExists(file)) {
    engine::LogError(file.string() + " is a folder, not a file; the roster is read from the " +
                     "horse files and cannot be saved until the folder is moved away");
    RebuildIndexFromHorseFiles();
    return;
  }
  if (const KnownSaveFiles::Known& known = _files.Read(file); !known.missing) {
    const std::string failure =
        known.bytes ? ReadSaveBytes(*known.bytes, ownedHorses) : WhyUnreadable(file);
    if (failure.empty()) {
      KeepIndexConsistent();
      return;
    }
    LogUnreadable(file, failure);
    KeepUnreadableAside(file);
  }
  RebuildIndexFromHorseFiles();
  _files.WriteRecord(file, ownedHorses, OpenMode::Create);
}

// Without a readable index the horse files tell which horses are owned; the highest id given out
// is at least that of every horse file, so no new horse takes the name of an old one.
void Roster::RebuildIndexFromHorseFiles() {
  const std::vector<int32_t> fileIds = HorseFileIds(_dataFolder);
  if (!fileIds.empty())
    ownedHorses.currentMaxID = std::max(ownedHorses.currentMaxID, fileIds.back());
  std::vector<int32_t> owned = OwnedHorseFileIds(_dataFolder);
  if (owned.empty()) return;
  engine::LogError("OwnedHorses.txt is rebuilt from the " + std::to_string(owned.size()) +
                   " horse files that say they are owned");
  ownedHorses.ownedHorsesCount = static_cast<int32_t>(owned.size());
  ownedHorses.ownedHorseIds = std::move(owned);
}

// A count that disagrees with the id list would make the load read past the list, and a highest
// id below an owned one would hand out an id that is taken. The id list is trusted.
void Roster::KeepIndexConsistent() {
  const auto idCount = static_cast<int32_t>(ownedHorses.ownedHorseIds.size());
  if (ownedHorses.ownedHorsesCount != idCount) {
    engine::LogError("OwnedHorses.txt: ownedHorsesCount " +
                     std::to_string(ownedHorses.ownedHorsesCount) + " disagrees with " +
                     std::to_string(idCount) + " ownedHorseIds; using the ids");
    ownedHorses.ownedHorsesCount = idCount;
  }
  if (idCount == 0) return;
  const int32_t highestOwned = *std::ranges::max_element(ownedHorses.ownedHorseIds);
  if (ownedHorses.currentMaxID < highestOwned) {
    engine::LogError("OwnedHorses.txt: currentMaxID " + std::to_string(ownedHorses.currentMaxID) +
                     " is below owned id " + std::to_string(highestOwned) + "; raised to it");
    ownedHorses.currentMaxID = highestOwned;
  }
}

// The record is fresh, so a copy of the one parsed from the same bytes is what a read would give.
void Roster::LoadHorse(HorseData& record, int32_t horseID) {
  const auto parsed = _parsedHorses.find(horseID);
  if (parsed != _parsedHorses.end() &&
      KnownSaveFiles::StillHolds(*parsed->second.source, parsed->second.generation)) {
    record = parsed->second.record;
    return;
  }
  const auto file = HorseFile(_dataFolder, horseID);
  const KnownSaveFiles::Known& known = _files.Read(file);
  if (known.missing) {
    engine::LogError("Horse" + std::to_string(horseID) + ".txt file does not exist");
    return;
  }
  if (parsed != _parsedHorses.end() && parsed->second.generation == known.generation) {
    record = parsed->second.record;
    return;
  }
  HorseData read;
  const std::string failure = known.bytes ? ReadSaveBytes(*known.bytes, read) : WhyUnreadable(file);
  if (!failure.empty()) {
    LogUnreadable(file, failure);
    return;
  }
  KeepStoredValuesInRange(read, file.filename().string());
  record = read;
  _parsedHorses.insert_or_assign(horseID, ParsedHorse{&known, known.generation, std::move(read)});
}

void Roster::WriteHorseFile(const HorseData& record, OpenMode mode) {
  _files.WriteRecord(HorseFile(_dataFolder, record.horseID), record, mode);
}

void Roster::SortHorses() {
  for (HorseList* list : {&horsesInStable, &maleHorseCanBreed, &femaleHorseCanBreed, &foals,
                          &foalingMothers, &horsesInPasture, &raceHorses}) {
    list->clear();
  }
  GenerateAllHorsesData();
  for (const auto& horse : horses) {
    if (horse->isOwned) SortOwnedHorse(horse);
  }
  UpdateOwnedHorsesFile();
}

void Roster::SortOwnedHorse(const std::shared_ptr<HorseData>& horse) {
  if (!horse->isAdult) {
    foals.push_back(horse);
    return;
  }
  if (horse->isInPasture) {
    horsesInPasture.push_back(horse);
    return;
  }
  horsesInStable.push_back(horse);
  if (horse->isMale) {
    maleHorseCanBreed.push_back(horse);
  } else if (horse->isNursing) {
    foalingMothers.push_back(horse);
  } else {
    femaleHorseCanBreed.push_back(horse);
  }
}

bool Roster::AddHorse(HorseData& record) {
  const std::optional<int32_t> newId = NewHorseId();
  if (!newId) {
    engine::LogError("No new horse can join the roster: every horse id up to " +
                     std::to_string(std::numeric_limits<int32_t>::max()) + " has been given out");
    return false;
  }
  const int32_t id = *newId;
  record.isOwned = true;
  record.horseID = id;
  ownedHorses.AddNewHorse(id);
  ++ownedHorses.ownedHorsesCount;
  LogOwnedHorsesCount();
  WriteHorseFile(record, OpenMode::Create);
  UpdateOwnedHorsesFile();
  return true;
}

// The next id after the highest given out, and past any horse file or folder in the way: a new
// horse's create-mode write must never replace another horse.
std::optional<int32_t> Roster::NewHorseId() const {
  int64_t id = int64_t{ownedHorses.currentMaxID} + 1;
  if (const std::vector<int32_t> fileIds = HorseFileIds(_dataFolder); !fileIds.empty())
    id = std::max<int64_t>(id, int64_t{fileIds.back()} + 1);
  if (id > std::numeric_limits<int32_t>::max()) return std::nullopt;
  const auto next = static_cast<int32_t>(id);
  if (next != ownedHorses.currentMaxID + 1) {
    engine::LogError("Horse files up to id " + std::to_string(next - 1) +
                     " are in the folder, above currentMaxID " +
                     std::to_string(ownedHorses.currentMaxID) + "; the new horse gets id " +
                     std::to_string(next));
  }
  return next;
}

void Roster::UpdatedHorseData(const HorseData& record) {
  LogOwnedHorsesCount();
  WriteHorseFile(record, OpenMode::OpenExisting);
  UpdateOwnedHorsesFile();
}

void Roster::RemoveHorse(HorseData& record) {
  // The record may be one of the list entries that the reload below destroys.
  const int32_t id = record.horseID;
  auto& ids = ownedHorses.ownedHorseIds;
  const auto owned = std::ranges::find(ids, id);
  if (owned == ids.end()) {
    engine::LogError("Cannot remove horse " + std::to_string(id) + ": it is not owned");
    return;
  }
  const auto index = owned - ids.begin();

  record.isOwned = false;
  UpdatedHorseData(record);
  --ownedHorses.ownedHorsesCount;
  ids.erase(owned);
  engine::Log("removed horse id at " + std::to_string(index));
  engine::Log("updating Owned horses file");
  UpdateOwnedHorsesFile();
  _files.Delete(HorseFile(_dataFolder, id));
  GenerateAllHorsesData();
  SortHorses();
}

void Roster::UpdateOwnedHorsesFile() {
  _files.WriteRecord(OwnedHorsesFile(_dataFolder), ownedHorses, OpenMode::OpenExisting);
}

void Roster::LogOwnedHorsesCount() const {
  engine::Log("ownedHorsesCount: " + std::to_string(ownedHorses.ownedHorsesCount));
}

}  // namespace furlong::roster
