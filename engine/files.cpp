#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

std::string ErrnoText() {
  return std::strerror(errno);
}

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

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

FileIdentity IdentityFrom(const struct stat& status) {
  return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
          static_cast<uint64_t>(status.st_size),
          status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
          status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

}  // namespace

fs::path ResolveDataFolder(std::optional<std::string> flagValue) {
  if (flagValue && !flagValue->empty()) return fs::path(*flagValue);
  if (const char* env = std::getenv("FURLONG_DATA_DIR"); env && *env) return fs::path(env);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "furlong";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "furlong";
}

std::optional<std::string> ReadFileBytes(const fs::path& path) {
  return ReadRegularFile(path).bytes;
}

std::optional<FileIdentity> IdentityOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return IdentityFrom(status);
}

FileRead ReadRegularFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {std::nullopt, errno == ENOENT || errno == ENOTDIR, {}};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {std::nullopt, true, {}};
  }
  const FileIdentity identity = IdentityFrom(status);
  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  size_t filled = 0;
  while (true) {
    // The file may have grown since fstat: keep reading until the end.
    if (filled == bytes.size()) bytes.resize(bytes.size() + 4096);
    const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      ::close(fd);
      if (count < 0) return {std::nullopt, false, identity};
      bytes.resize(filled);
      return {std::move(bytes), false, identity};
    }
    filled += static_cast<size_t>(count);
  }
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  if (const auto current = ReadFileBytes(path); current && *current == bytes) return true;

  const fs::path temporary = path.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogError("Cannot write " + path.string() + ": " + ErrnoText());
    return false;
  }
  const bool complete = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const std::string failure = complete ? std::string() : ErrnoText();
  ::close(fd);
  if (!complete || ::rename(temporary.c_str(), path.c_str()) != 0) {
    LogError("Cannot write " + path.string() + ": " + (complete ? ErrnoText() : failure));
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
  return true;
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool CreateDirectories(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec && !DirectoryExists(path)) {
    LogError("Cannot create folder " + path.string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool DeleteFile(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) {
    LogError("Cannot delete " + path.string() + ": " + ec.message());
    return false;
  }
  return true;
}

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

}  // namespace engine
