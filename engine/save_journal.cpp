/*
 * Gathers file changes in memory and commits them as one unit. Writes and deletions go through
 * Stage into _staged, and when the depth count falls to zero Commit merges them with _unapplied,
 * drops what the disk already holds, and writes either a lone file directly or a journal followed
 * by the files. Recover replays a journal left on disk through the same Apply. The list of
 * journals is per thread, so a journal must be destroyed on the thread that made it.
 */
#include "engine/save_journal.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/detail/disk.h"
#include "engine/detail/journal_file.h"
#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A journal holds a few small save files; anything near this size is not one of ours.
constexpr size_t kLargestJournal = 64u << 20;

// Journals handle the writes of the thread that made them; worker threads write directly.
thread_local std::vector<SaveJournal*> tJournals;

// Turns "data/saves/" into "data/saves": a path ending in a separator has an empty file name, and
// its parent is the folder itself.
fs::path WithoutTrailingSeparator(fs::path folder) {
  folder = folder.lexically_normal();
  if (!folder.has_filename() && folder.has_parent_path()) folder = folder.parent_path();
  return folder;
}

std::vector<detail::JournalEntry> EntriesOf(
    const std::map<std::string, std::optional<std::string>>& changes) {
  std::vector<detail::JournalEntry> entries;
  for (const auto& [name, bytes] : changes) entries.push_back({name, bytes});
  return entries;
}

}  // namespace

namespace detail {

SaveJournal* JournalFor(const fs::path& path) {
  // Newest first, so where folders nest or repeat, the journal made last takes the path.
  for (auto journal = tJournals.rbegin(); journal != tJournals.rend(); ++journal)
    if ((*journal)->Covers(path)) return *journal;
  return nullptr;
}

}  // namespace detail

SaveJournal::SaveJournal(fs::path dataFolder)
    : _folder(WithoutTrailingSeparator(std::move(dataFolder))) {
  RemoveTemporaryFiles(_folder);
  Recover();
  // Joins the list only after recovery, so JournalFor cannot hand out a journal that is still
  // replaying.
  tJournals.push_back(this);
}

SaveJournal::~SaveJournal() {
  std::erase(tJournals, this);
}

void SaveJournal::Begin() {
  ++_depth;
}

bool SaveJournal::End() {
  if (_depth == 0) return true;
  if (--_depth > 0) return true;
  return Commit();
}

bool SaveJournal::Covers(const fs::path& path) const {
  return RelativeName(path).has_value();
}

bool SaveJournal::Write(const fs::path& path, std::string_view bytes) {
  return Stage(path, std::string(bytes));
}

bool SaveJournal::Delete(const fs::path& path) {
  return Stage(path, std::nullopt);
}

std::optional<std::optional<std::string>> SaveJournal::Pending(const fs::path& path) const {
  const auto name = RelativeName(path);
  if (!name) return std::nullopt;
  // Staged changes are newer than unapplied ones, so they are searched first.
  for (const Changes* changes : {&_staged, &_unapplied})
    if (const auto change = changes->find(*name); change != changes->end()) return change->second;
  return std::nullopt;
}

std::optional<std::string> SaveJournal::RelativeName(const fs::path& path) const {
  // Purely lexical: with the folder "data", "data/a/../b" becomes "b", and links are not resolved.
  const std::string name = path.lexically_normal().lexically_relative(_folder).generic_string();
  if (!detail::IsPathInsideFolder(name)) return std::nullopt;
  return name;
}

fs::path SaveJournal::JournalFile() const {
  return _folder / kFileName;
}

// The path must be one that Covers accepts, since its name is used unchecked. Outside a scope the
// Begin and End here take the depth from 0 to 1 and back, which commits at once; inside one the
// change is only staged.
bool SaveJournal::Stage(const fs::path& path, std::optional<std::string> bytes) {
  Begin();
  _staged.insert_or_assign(*RelativeName(path), std::move(bytes));
  return End();
}

// A single changed file needs no journal: its crash-safe write is all-or-nothing by itself. That
// holds only while no earlier journal waits, since a start would apply that one over it.
bool SaveJournal::Commit() {
  Changes changes = _unapplied;
  // Emptying _staged here means a failed commit drops the scope's changes instead of carrying them
  // into the next one.
  for (auto& [name, bytes] : std::exchange(_staged, {}))
    changes.insert_or_assign(name, std::move(bytes));
  std::erase_if(changes, [this](const auto& change) { return OnDisk(change); });
  if (changes.empty()) {
    _unapplied.clear();
    return true;
  }
  if (changes.size() == 1 && _unapplied.empty()) return ApplyChange(*changes.begin()) || Fail();
  // Replaces any earlier journal, so it must carry the unapplied changes too. Once it is written
  // the save counts as made, and later write failures no longer turn the result false.
  if (!detail::ReplaceOnDisk(JournalFile(), detail::EncodeJournal(EntriesOf(changes))))
    return Fail();
  Apply(std::move(changes));
  return true;
}

void SaveJournal::Apply(Changes changes) {
  const bool applied =
      std::ranges::all_of(changes, [this](const auto& change) { return ApplyChange(change); });
  // The journal goes last: until every file is written, it is the complete copy a start can
  // replay.
  if (applied && detail::RemoveFromDisk(JournalFile())) {
    _unapplied.clear();
    return;
  }
  LogError("Some saved files could not be written yet; " + JournalFile().string() +
           " keeps them for the next start");
  _unapplied = std::move(changes);
}

bool SaveJournal::OnDisk(const Changes::value_type& change) const {
  const fs::path path = _folder / change.first;
  if (!change.second) {
    // Folders are never deleted, so one standing there counts as done.
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(path, ec).type();
    return type == fs::file_type::not_found || type == fs::file_type::directory;
  }
  const auto current = detail::ReadFromDisk(path, change.second->size()).bytes;
  return current && *current == *change.second;
}

bool SaveJournal::ApplyChange(const Changes::value_type& change) const {
  const fs::path path = _folder / change.first;
  if (!change.second) return detail::RemoveFromDisk(path);
  return CreateDirectories(path.parent_path()) && detail::ReplaceOnDisk(path, *change.second);
}

void SaveJournal::Recover() {
  const fs::path file = JournalFile();
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file, ec))) return;
  if (DirectoryExists(file)) {
    LogError(file.string() +
             " is a folder, not a file; saves of more than one file fail until it "
             "is moved away");
    return;
  }
  const auto bytes = detail::ReadFromDisk(file, kLargestJournal).bytes;
  const auto entries = bytes ? detail::DecodeJournal(*bytes) : std::nullopt;
  if (!entries) {
    LogError(file.string() +
             " is incomplete or damaged: the save it held never finished, so it is discarded");
    detail::RemoveFromDisk(file);
    return;
  }
  Changes changes;
  for (const auto& entry : *entries) changes.insert_or_assign(entry.path, entry.bytes);
  Log("Finishing a save of " + std::to_string(changes.size()) + " files that was cut short");
  // Entries hold whole contents, so replaying a file that was already written changes nothing.
  Apply(std::move(changes));
}

bool SaveJournal::Fail() {
  if (onFailure) onFailure();
  return false;
}

}  // namespace engine
