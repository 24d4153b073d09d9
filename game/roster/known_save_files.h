#pragma once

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
// read once in the roster's life, and a rewrite that leaves its bytes as they are is skipped.
// Before known bytes are used again, the file's identity is compared with the one they came
// with, so that a file replaced or deleted by anyone else is read afresh. A write that fails
// leaves the file unknown, so the next use reads it again.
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
  };

  // What the file holds, read now when it is not known yet.
  const Known& Read(const std::filesystem::path& path);
  // Makes the file hold the bytes (crash-safe), unless it is known to hold them already.
  void Write(const std::filesystem::path& path, std::string bytes);
  // Writes the record the way the open mode says (see OpenMode).
  template <typename Record>
  void WriteRecord(const std::filesystem::path& path, const Record& record, OpenMode mode);
  // The file was deleted, or may have been.
  void Forget(const std::filesystem::path& path) { _files.erase(path.string()); }

 private:
  static bool Unchanged(const std::filesystem::path& path, const Known& known);

  std::unordered_map<std::string, Known> _files;
  uint64_t _nextGeneration = 1;
};

}  // namespace furlong::roster
