#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace fs = std::filesystem;

// Resolves the persistent data folder: the flag value, else FURLONG_DATA_DIR,
// else $XDG_DATA_HOME/furlong, else ~/.local/share/furlong.
fs::path ResolveDataFolder(std::optional<std::string> flagValue);

// Whole-file contents, or nothing when the file cannot be read.
std::optional<std::string> ReadFileBytes(const fs::path& path);

// Which file a name stands for and the marks every change to it leaves: a rewrite through
// WriteFileAtomic is a new file, and writing in place moves the change time. Alone it cannot
// prove bytes unchanged where a filesystem keeps coarse times.
struct FileIdentity {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modifiedNs = 0, changedNs = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
// The identity of a file or folder; none when there is nothing by that name. A folder's times
// move whenever a name in it is added, removed or renamed over.
std::optional<FileIdentity> IdentityOf(const fs::path& path);

struct FileRead {
  std::optional<std::string> bytes;
  // No regular file by that name: the reason the bytes are missing.
  bool missing = false;
  FileIdentity identity;
};
// Whole-file contents of a regular file, with one open and no separate existence check.
FileRead ReadRegularFile(const fs::path& path);

// Replaces the file with exactly these bytes: temporary file in the same folder, fsync, rename.
// Skips the write when the file already holds these bytes. Returns false (and logs) on failure.
bool WriteFileAtomic(const fs::path& path, std::string_view bytes);

bool FileExists(const fs::path& path);
bool DirectoryExists(const fs::path& path);
// Creates the folder and any missing parents; false (and logs) on failure.
bool CreateDirectories(const fs::path& path);
// Deletes a file; a missing file is not an error.
bool DeleteFile(const fs::path& path);
// True when a file can be created in the folder (the folder is created first).
bool IsWritableFolder(const fs::path& path);
// The folder that holds the running program; empty when the system cannot tell.
fs::path ProgramFolder();

}  // namespace engine
