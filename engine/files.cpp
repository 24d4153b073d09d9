/*
 * Reads, replaces and deletes the game's files, either straight on disk or through a save journal.
 * The public read, write and delete functions first ask whether a journal covers the path; a
 * change pending there answers in place of the disk. On disk, new contents go to a temporary file
 * that is then renamed over the old one, so a reader finds either the old contents or the complete
 * new ones. Other helpers pick the data folder, move files aside and clear leftover temporary
 * files.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/detail/disk.h"
#include "engine/log.h"
#include "engine/save_journal.h"

namespace engine {
namespace {

constexpr std::string_view kAsideSuffix = ".unreadable";
// Far more kept copies than a person would ever leave; past it nothing more is kept aside.
constexpr int kMostAsideCopies = 1000;
// The data folder and the folders up to two levels below it hold every file the game writes.
constexpr int kTemporaryFileDepth = 2;

std::string ErrnoText() {
  return std::strerror(errno);
}

// One write may take only part of the bytes: if 4 of 10 are written, the next round sends the
// other 6. On failure errno is left for the caller to report.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes a rename or an unlink in the folder durable.
void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder. Failures are
  // ignored, since the rename or unlink has already happened.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Times are joined into nanoseconds: 2 s and 5 ns give 2000000005. The change time also shows an
// edit whose modification time was set back.
FileIdentity IdentityFrom(const struct stat& status) {
  return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
          static_cast<uint64_t>(status.st_size),
          status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
          status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

// No file on disk has device and inode 0, so a file that a save scope is still to write never
// passes for one that is there.
FileIdentity PendingIdentity(const std::string& bytes) {
  return {0, 0, bytes.size(), 0, 0};
}

// Reads until the end, since the file may have grown since fstat, but never past the limit.
std::optional<std::string> ReadOpenFile(int fd, size_t expected, size_t maxBytes) {
  std::string bytes(expected, '\0');
  size_t filled = 0;
  while (true) {
    // A full buffer does not prove the end of the file. With 100 bytes expected, the first read
    // fills it, it grows to 4196, and the next read returns 0 and ends the loop.
    if (filled == bytes.size()) {
      if (bytes.size() > maxBytes) return std::nullopt;
      bytes.resize(bytes.size() + 4096);
    }
    const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    filled += static_cast<size_t>(count);
  }
  bytes.resize(filled);
  // Growing in steps of 4096 can overshoot the limit, so the final size is checked again.
  if (bytes.size() > maxBytes) return std::nullopt;
  return bytes;
}

// Copy 0 of "a" is "a.unreadable", copy 1 is "a.unreadable.1".
fs::path AsideName(const fs::path& path, int copy) {
  std::string name = path.string() + std::string(kAsideSuffix);
  if (copy > 0) name.append(1, '.').append(std::to_string(copy));
  return name;
}

// Some file systems cannot refuse to replace in the rename itself; there a look first serves,
// since only this game writes in its data folder.
bool RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // lstat also sees a symbolic link whose target is gone. Setting EEXIST gives the same answer as
  // the refused rename, which KeepAside needs to try the next name.
  struct stat status {};
  if (::lstat(to.c_str(), &status) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool IsTemporaryFile(const fs::directory_entry& entry) {
  std::error_code ec;
  return entry.is_regular_file(ec) && entry.path().filename().string().ends_with(kTemporarySuffix);
}

}  // namespace

namespace detail {

// The second member of the result is true when the path is missing or is no regular file. Other
// open errors, such as a lack of permission, leave it false with no bytes, so the two cases can be
// told apart.
FileRead ReadFromDisk(const fs::path& path, size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {std::nullopt, errno == ENOENT || errno == ENOTDIR, {}};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {std::nullopt, true, {}};
  }
  // Taken from the open descriptor, so it describes the very file being read even if the path is
  // replaced meanwhile. A file over the limit still returns its identity.
  const FileIdentity identity = IdentityFrom(status);
  const auto size = static_cast<size_t>(status.st_size);
  auto bytes = size > maxBytes ? std::nullopt : ReadOpenFile(fd, size, maxBytes);
  ::close(fd);
  return {std::move(bytes), false, identity};
}

bool ReplaceOnDisk(const fs::path& path, std::string_view bytes) {
  // Unchanged contents need no write. The new size serves as the read limit, because a longer file
  // cannot be equal.
  if (const auto current = ReadFromDisk(path, bytes.size()).bytes; current && *current == bytes)
    return true;

  // Placed beside the target, so that the rename stays within one file system.
  const fs::path temporary = path.string() + std::string(kTemporarySuffix);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogError("Cannot write " + path.string() + ": " + ErrnoText());
    return false;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // on incomplete contents.
  const bool complete = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved now, since close may change errno.
  const std::string failure = complete ? std::string() : ErrnoText();
  ::close(fd);
  if (!complete || ::rename(temporary.c_str(), path.c_str()) != 0) {
    LogError("Cannot write " + path.string() + ": " + (complete ? ErrnoText() : failure));
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

bool RemoveFromDisk(const fs::path& path) {
  if (::unlink(path.c_str()) != 0) {
    // A file that is already gone counts as deleted.
    if (errno == ENOENT) return true;
    LogError("Cannot delete " + path.string() + ": " + ErrnoText());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace detail

// The flag wins, then the two environment variables, then the home folder. An empty value counts
// as unset, and without a home the path starts at the current folder.
fs::path ResolveDataFolder(std::optional<std::string> flagValue) {
  if (flagValue && !flagValue->empty()) return fs::path(*flagValue);
  if (const char* env = std::getenv("FURLONG_DATA_DIR"); env && *env) return fs::path(env);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "furlong";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "furlong";
}

std::optional<std::string> ReadFileBytes(const fs::path& path, size_t maxBytes) {
  return ReadRegularFile(path, maxBytes).bytes;
}

std::optional<FileIdentity> IdentityOf(const fs::path& path) {
  if (const SaveJournal* journal = detail::JournalFor(path)) {
    // The outer optional says whether the journal holds a change for this path; an empty inner one
    // means a deletion, so the file counts as absent even if it is still on disk.
    if (const auto pending = journal->Pending(path)) {
      if (!*pending) return std::nullopt;
      return PendingIdentity(**pending);
    }
  }
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return IdentityFrom(status);
}

bool IsPending(const FileIdentity& identity) {
  return identity.device == 0 && identity.inode == 0;
}

FileRead ReadRegularFile(const fs::path& path, size_t maxBytes) {
  if (const SaveJournal* journal = detail::JournalFor(path)) {
    if (const auto pending = journal->Pending(path)) {
      if (!*pending) return {std::nullopt, true, {}};
      const std::string& bytes = **pending;
      return {bytes.size() > maxBytes ? std::nullopt : std::optional(bytes), false,
              PendingIdentity(bytes)};
    }
  }
  return detail::ReadFromDisk(path, maxBytes);
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  if (SaveJournal* journal = detail::JournalFor(path)) return journal->Write(path, bytes);
  return detail::ReplaceOnDisk(path, bytes);
}

bool FileExists(const fs::path& path) {
  if (const SaveJournal* journal = detail::JournalFor(path)) {
    if (const auto pending = journal->Pending(path)) return pending->has_value();
  }
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Folders and dangling links count as taken too, and so does a file whose deletion is pending
// while it is still on disk.
bool PathTaken(const fs::path& path) {
  if (FileExists(path)) return true;
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool CreateDirectories(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // An error does not matter when the folder is there anyway.
  if (ec && !DirectoryExists(path)) {
    LogError("Cannot create folder " + path.string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool DeleteFile(const fs::path& path) {
  if (SaveJournal* journal = detail::JournalFor(path)) return journal->Delete(path);
  return detail::RemoveFromDisk(path);
}

// Creates the folder if needed, so asking has a side effect. Adding files to a folder takes both
// write and search permission.
bool IsWritableFolder(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (!DirectoryExists(path)) return false;
  return ::access(path.c_str(), W_OK | X_OK) == 0;
}

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : program.parent_path();
}

// Renames on disk without asking the journal. Only a taken name leads to another try; any other
// error ends the loop.
std::optional<fs::path> KeepAside(const fs::path& path) {
  for (int copy = 0; copy < kMostAsideCopies; ++copy) {
    const fs::path aside = AsideName(path, copy);
    if (RenameWithoutReplacing(path, aside)) {
      SyncFolder(path.parent_path());
      return aside;
    }
    if (errno != EEXIST) break;
  }
  LogError("Cannot keep " + path.string() + " aside: " + ErrnoText());
  return std::nullopt;
}

// Also matches the temporary file of a write in progress, so no write may be running in the
// folder. A folder that cannot be opened sets ec and the loop does not start.
void RemoveTemporaryFiles(const fs::path& folder) {
  std::error_code ec;
  fs::recursive_directory_iterator entries(folder, ec);
  for (; !ec && entries != fs::recursive_directory_iterator(); entries.increment(ec)) {
    // Entries directly in the folder have depth 0, so a file in folder/a/b has depth 2 and is
    // still visited, while the contents of folder/a/b/c are not.
    if (entries.depth() >= kTemporaryFileDepth) entries.disable_recursion_pending();
    if (!IsTemporaryFile(*entries)) continue;
    if (detail::RemoveFromDisk(entries->path()))
      Log("Removed " + entries->path().string() + ", left by a write that was cut short");
  }
}

}  // namespace engine
