/*
 * Answers reads from memory and goes back to disk when an entry is unknown, doubtful or has a
 * pending identity. Writes and deletions keep one order: note the folder to catch outside changes,
 * change the file, then note the folder again so that the roster's own change raises no doubt.
 * Remember gives each stored entry a fresh generation, which tells holders of parsed records that
 * theirs are stale.
 */
#include "game/roster/known_save_files.h"

#include <utility>

#include "engine/log.h"
#include "game/roster/horse_data.h"
#include "game/roster/owned_horses.h"

namespace furlong::roster {

void KnownSaveFiles::LookForOutsideChanges() {
  // These keys are already in _folders, so NoteFolder inserts nothing and the loop's iterators
  // stay valid.
  for (const auto& noted : _folders) NoteFolder(noted.first);
}

void KnownSaveFiles::NoteFolder(const std::filesystem::path& folder) {
  const auto identity = engine::IdentityOf(folder);
  const auto [noted, added] = _folders.try_emplace(folder.string(), identity);
  // A folder seen for the first time has nothing to compare with and only sets the baseline.
  if (added || noted->second == identity) return;
  noted->second = identity;
  for (auto& [path, known] : _files)
    if (std::filesystem::path(path).parent_path() == folder) known.doubtful = true;
}

void KnownSaveFiles::NoteOwnChange(const std::filesystem::path& folder) {
  _folders.insert_or_assign(folder.string(), engine::IdentityOf(folder));
}

// Entries are replaced in place and never erased, so that references to them stay good.
const KnownSaveFiles::Known& KnownSaveFiles::Remember(const std::filesystem::path& path,
                                                      Known known) {
  known.generation = _nextGeneration++;
  Known& entry = _files[path.string()];
  entry = std::move(known);
  return entry;
}

const KnownSaveFiles::Known& KnownSaveFiles::Read(const std::filesystem::path& path) {
  if (const auto found = _files.find(path.string()); found != _files.end()) {
    Known& known = found->second;
    if (!known.doubtful && !engine::IsPending(known.identity)) return known;
    const auto identity = engine::IdentityOf(path);
    // An entry for a missing file holds while there is still no identity. A match keeps the
    // generation, so records parsed from these bytes stay usable.
    if (known.missing ? !identity : identity == known.identity) {
      known.doubtful = false;
      return known;
    }
  }
  // Noted before the file is read, so that a change landing between the two still shows as a later
  // folder change.
  if (!_folders.contains(path.parent_path().string())) NoteFolder(path.parent_path());
  engine::FileRead read = engine::ReadRegularFile(path, kLargestSaveFile);
  return Remember(path, {std::move(read.bytes), read.missing, read.identity});
}

// Others' changes to the folder are looked for before the roster's own change moves its times.
void KnownSaveFiles::Write(const std::filesystem::path& path, std::string bytes) {
  const auto known = _files.find(path.string());
  if (known != _files.end() && !known->second.doubtful && known->second.bytes == bytes) return;
  NoteFolder(path.parent_path());
  const bool written = engine::WriteFileAtomic(path, bytes);
  const auto identity = written ? engine::IdentityOf(path) : std::nullopt;
  NoteOwnChange(path.parent_path());
  // Without a new identity the old entry is only marked, and the next Read compares it with the
  // disk.
  if (identity)
    Remember(path, {std::move(bytes), false, *identity});
  else if (known != _files.end())
    known->second.doubtful = true;
}

void KnownSaveFiles::Delete(const std::filesystem::path& path) {
  NoteFolder(path.parent_path());
  const bool gone = !engine::FileExists(path) || engine::DeleteFile(path);
  NoteOwnChange(path.parent_path());
  Known& known = _files[path.string()];
  if (gone)
    Remember(path, {std::nullopt, true, {}});
  else
    known.doubtful = true;
}

template <typename Record>
void KnownSaveFiles::WriteRecord(const std::filesystem::path& path, const Record& record,
                                 OpenMode mode) {
  if (mode == OpenMode::Create) {
    Write(path, SaveFileBytes(record, nullptr));
    return;
  }
  // After a successful Delete this entry says missing, so updating that record does not bring its
  // file back.
  const Known& known = Read(path);
  if (known.missing) return;
  if (!known.bytes) {
    engine::LogError("Cannot update " + path.string() + ": it cannot be read");
    return;
  }
  Write(path, SaveFileBytes(record, &*known.bytes));
}

// The template's body is visible only here, so each record type needs its own instantiation for
// other files to link.
template void KnownSaveFiles::WriteRecord(const std::filesystem::path&, const HorseData&, OpenMode);
template void KnownSaveFiles::WriteRecord(const std::filesystem::path&, const OwnedHorses&,
                                          OpenMode);

}  // namespace furlong::roster
