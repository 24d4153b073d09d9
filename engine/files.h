#pragma once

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
