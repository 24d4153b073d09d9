/*
 * Holds a non-blocking exclusive flock on a file in the folder for as long as its descriptor stays
 * open.
 */
#include "engine/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* kLockFileName = "furlong.lock";

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const auto file = folder / kLockFileName;
  // O_CLOEXEC keeps an exec'd child from inheriting the descriptor and with it the lock.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  _fd = fd;
}

FolderLock::~FolderLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace engine
