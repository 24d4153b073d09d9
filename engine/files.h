#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace fs = std::filesystem;

// What a crash-safe write names its temporary file: the target's name followed by this.
inline constexpr std::string_view kTemporarySuffix = ".furlong-tmp";
inline constexpr size_t kAnySize = std::numeric_limits<size_t>::max();

// Resolves the persistent data folder: the flag value, else FURLONG_DATA_DIR,
// else $XDG_DATA_HOME/furlong, else ~/.local/share/furlong.
fs::path ResolveDataFolder(std::optional<std::string> flagValue);

// Whole-file contents, or nothing when the path is not a readable file or holds more than
// maxBytes. Inside a save scope it sees the scope's own writes.
std::optional<std::string> ReadFileBytes(const fs::path& path, size_t maxBytes = kAnySize);

// Which file a name stands for and the marks every change to it leaves: a rewrite through
// WriteFileAtomic is a new file, and writing in place moves the change time. Alone it cannot
// prove bytes unchanged where a filesystem keeps coarse times.
struct FileIdentity {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modifiedNs = 0, changedNs = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
// The identity of a file or folder; none when there is nothing by that name. A folder's times
// move whenever a name in it is added, removed or renamed over. A file a save scope is still to
// write has an identity no file on disk has; one it is to delete has none.
std::optional<FileIdentity> IdentityOf(const fs::path& path);
// The identity of a file a save scope is still to write: until its commit, the disk may end up
// with those bytes or, when the commit fails, without them.
bool IsPending(const FileIdentity& identity);

struct FileRead {
  // None when the file cannot be read or holds more than the bytes asked for.
  std::optional<std::string> bytes;
  // No regular file by that name: the reason the bytes are missing.
  bool missing = false;
  FileIdentity identity;
};
// Whole-file contents of a regular file, with one open and no separate existence check. Inside
// a save scope it sees the scope's own writes.
FileRead ReadRegularFile(const fs::path& path, size_t maxBytes = kAnySize);

// Replaces the file with exactly these bytes: temporary file in the same folder, fsync, rename.
// Skips the write when the file already holds these bytes. Returns false (and logs) on failure.
// Inside a save scope the write waits for the scope's commit.
bool WriteFileAtomic(const fs::path& path, std::string_view bytes);

bool FileExists(const fs::path& path);
bool DirectoryExists(const fs::path& path);
// True when anything at all, file or folder, is at the path.
bool PathTaken(const fs::path& path);
// Creates the folder and any missing parents; false (and logs) on failure.
bool CreateDirectories(const fs::path& path);
// Deletes a file; a missing file is not an error. Inside a save scope it waits for the commit.
bool DeleteFile(const fs::path& path);
// True when a file can be created in the folder (the folder is created first).
bool IsWritableFolder(const fs::path& path);
// The folder that holds the running program; empty when the system cannot tell.
fs::path ProgramFolder();
// Renames what is at the path to path + ".unreadable", or + ".unreadable.N" with the lowest N
// still free, so an earlier kept copy is never replaced. The name used, or nothing (logged).
std::optional<fs::path> KeepAside(const fs::path& path);
// Removes the temporary files that writes cut short by a kill left in the folder and in the
// folders up to two levels below it.
void RemoveTemporaryFiles(const fs::path& folder);

}  // namespace engine
