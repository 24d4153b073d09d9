#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/files.h"
#include "game/roster/save_file.h"

namespace furlong::roster {

// The save files of one roster, as it last read or wrote them. While a scene runs, its roster
// manager is the only writer of the data folder (every file access is its own, synchronous, on
// the main thread), so what the roster last read or wrote is what each file holds: a file is
// read once in the roster's life, a rewrite that leaves its bytes as they are is skipped, and a
// scene start, whose manager is a new roster, reads every file afresh.
//
// Others who replace or delete a file all the same are caught by its folder: such a change moves
// the folder's times, and then every known file of that folder is checked against the identity
// it was read with before its bytes are used again. The roster notes the folder's times after
// each change of its own. A file written over in place by another program, where the folder's
// times do not move, is not seen until the next scene start.
class KnownSaveFiles {
 public:
  struct Known {
    // The file's bytes; none when it cannot be read.
    std::optional<std::string> bytes;
    // There is no such file.
    bool missing = false;
    engine::FileIdentity identity;
    // New each time the bytes are read or written, so that what was made of them can tell.
    uint64_t generation = 0;
    // Its folder changed since it was known: compare its identity before it is used.
    bool doubtful = false;
  };

  // Looks at each known folder for changes made by others; call it before a round of reads.
  void LookForOutsideChanges();
  // What the file holds, read now when it is not known yet or changed. The entry lives as long
  // as this object; its generation tells whether it still holds the same bytes.
  const Known& Read(const std::filesystem::path& path);
  // The entry still holds the bytes of that generation and nothing casts doubt on them. Bytes a
  // save scope is still to commit are in doubt until the commit has shown where they went.
  static bool StillHolds(const Known& known, uint64_t generation) {
    return !known.doubtful && !engine::IsPending(known.identity) && known.generation == generation;
  }
  // Makes the file hold the bytes (crash-safe), unless it is known to hold them already.
  void Write(const std::filesystem::path& path, std::string bytes);
  // Writes the record the way the open mode says (see OpenMode).
  template <typename Record>
  void WriteRecord(const std::filesystem::path& path, const Record& record, OpenMode mode);
  // Deletes the file when it is a regular file; it is known to be missing then.
  void Delete(const std::filesystem::path& path);

 private:
  // Marks the folder's files doubtful when it changed since it was last noted, then notes it.
  void NoteFolder(const std::filesystem::path& folder);
  // Notes the folder's times after a change of the roster's own.
  void NoteOwnChange(const std::filesystem::path& folder);
  const Known& Remember(const std::filesystem::path& path, Known known);

  std::unordered_map<std::string, Known> _files;
  std::unordered_map<std::string, std::optional<engine::FileIdentity>> _folders;
  uint64_t _nextGeneration = 1;
};

}  // namespace furlong::roster
