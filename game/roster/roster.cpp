#include "game/roster/roster.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"
#include "game/roster/known_save_files.h"
#include "game/roster/roster_paths.h"
#include "game/roster/save_file.h"

namespace furlong::roster {
namespace {

// An unreadable index is rewritten from scratch, so its bytes are moved aside rather than lost.
void KeepUnreadableAside(const std::filesystem::path& path) {
  std::filesystem::path aside = path;
  aside += ".unreadable";
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) {
    engine::LogError("Cannot keep " + path.string() + " aside: " + error.message());
  } else {
    engine::LogError(path.string() + " was kept aside as " + aside.string());
  }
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

void Roster::LoadOwnedHorses() {
  const auto folder = OwnedHorsesFolder(_dataFolder);
  if (!engine::DirectoryExists(folder)) engine::CreateDirectories(folder);
  const auto file = OwnedHorsesFile(_dataFolder);
  if (const KnownSaveFiles::Known& known = _files.Read(file); !known.missing) {
    const std::string failure =
        known.bytes ? ReadSaveBytes(*known.bytes, ownedHorses) : "it cannot be opened";
    if (failure.empty()) {
      KeepIndexConsistent();
      return;
    }
    LogUnreadable(file, failure);
    KeepUnreadableAside(file);
  }
  _files.WriteRecord(file, ownedHorses, OpenMode::Create);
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
  const std::string failure =
      known.bytes ? ReadSaveBytes(*known.bytes, read) : "it cannot be opened";
  if (!failure.empty()) {
    LogUnreadable(file, failure);
    return;
  }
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

void Roster::AddHorse(HorseData& record) {
  record.isOwned = true;
  const int32_t id = ownedHorses.currentMaxID + 1;
  record.horseID = id;
  ownedHorses.AddNewHorse(id);
  ++ownedHorses.ownedHorsesCount;
  LogOwnedHorsesCount();
  WriteHorseFile(record, OpenMode::Create);
  UpdateOwnedHorsesFile();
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
