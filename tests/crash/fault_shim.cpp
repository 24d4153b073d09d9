// Preloaded into the game to stop it at one chosen file-system step, as a kill or a full disk
// would. A step is an open for writing, a write, an fsync, a rename or an unlink of a path in the
// data folder. Set by the environment:
//   FURLONG_FAULT_DIR    the data folder, absolute; nothing is counted without it
//   FURLONG_FAULT_STEP   the step to stop before, counted from 1; 0 or unset only counts
//   FURLONG_FAULT_MODE   "kill" (the default): SIGKILL before that step; "full": that step and
//                        every later open for writing and write fail with ENOSPC
//   FURLONG_FAULT_COUNT  a file that receives the number of steps seen when the game exits
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMostTrackedFds = 4096;

char folder[4096];
size_t folderLength = 0;
long stopStep = 0;
bool fullDisk = false;
long steps = 0;
bool tracked[kMostTrackedFds];

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void ReadSettings() {
  if (const char* dir = std::getenv("FURLONG_FAULT_DIR"); dir && *dir) {
    std::snprintf(folder, sizeof folder, "%s", dir);
    folderLength = std::strlen(folder);
  }
  if (const char* step = std::getenv("FURLONG_FAULT_STEP")) stopStep = std::atol(step);
  if (const char* mode = std::getenv("FURLONG_FAULT_MODE"))
    fullDisk = std::strcmp(mode, "full") == 0;
}

__attribute__((destructor)) void ReportCount() {
  const char* file = std::getenv("FURLONG_FAULT_COUNT");
  if (!file) return;
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%ld\n", steps);
  const int fd =
      Next<int (*)(const char*, int, ...)>("open")(file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  Next<ssize_t (*)(int, const void*, size_t)>("write")(fd, text, static_cast<size_t>(length));
  Next<int (*)(int)>("close")(fd);
}

bool InFolder(const char* path) {
  return folderLength > 0 && path && std::strncmp(path, folder, folderLength) == 0 &&
         (path[folderLength] == '/' || path[folderLength] == '\0');
}

bool IsTracked(int fd) {
  return fd >= 0 && fd < kMostTrackedFds && tracked[fd];
}

// Counts a step; true when it is to fail as on a full disk.
bool Step() {
  ++steps;
  if (stopStep <= 0 || steps < stopStep) return false;
  if (!fullDisk) kill(getpid(), SIGKILL);
  return true;
}

bool WritesOrCreates(int flags) {
  return (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
}

int Opened(const char* path, int fd) {
  if (fd >= 0 && fd < kMostTrackedFds) tracked[fd] = InFolder(path);
  return fd;
}

template <typename Open>
int OpenCounted(Open open, const char* path, int flags, mode_t mode) {
  if (InFolder(path) && WritesOrCreates(flags) && Step() && fullDisk) {
    errno = ENOSPC;
    return -1;
  }
  return Opened(path, open(path, flags, mode));
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

extern "C" {

// open and open64 are one call under two names.
#define COUNTED_OPEN(name)                                                                        \
  int name(const char* path, int flags, ...) {                                                    \
    va_list args;                                                                                 \
    va_start(args, flags);                                                                        \
    const mode_t mode = ModeOf(flags, args);                                                      \
    va_end(args);                                                                                 \
    static const auto real = Next<int (*)(const char*, int, ...)>(#name);                         \
    return OpenCounted([](const char* p, int f, mode_t m) { return real(p, f, m); }, path, flags, \
                       mode);                                                                     \
  }

COUNTED_OPEN(open)
COUNTED_OPEN(open64)

int openat(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  static const auto real = Next<int (*)(int, const char*, int, ...)>("openat");
  if (dirfd != AT_FDCWD && path[0] != '/') return real(dirfd, path, flags, mode);
  return OpenCounted([dirfd](const char* p, int f, mode_t m) { return real(dirfd, p, f, m); }, path,
                     flags, mode);
}

ssize_t write(int fd, const void* buffer, size_t count) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (IsTracked(fd) && Step() && fullDisk) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, buffer, count);
}

int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  if (IsTracked(fd)) Step();
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = Next<int (*)(int)>("fdatasync");
  if (IsTracked(fd)) Step();
  return real(fd);
}

int close(int fd) {
  static const auto real = Next<int (*)(int)>("close");
  if (fd >= 0 && fd < kMostTrackedFds) tracked[fd] = false;
  return real(fd);
}

int rename(const char* from, const char* to) {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  if (InFolder(from) || InFolder(to)) Step();
  return real(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  static const auto real =
      Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  if (InFolder(from) || InFolder(to)) Step();
  return real(fromDir, from, toDir, to, flags);
}

int unlink(const char* path) {
  static const auto real = Next<int (*)(const char*)>("unlink");
  if (InFolder(path)) Step();
  return real(path);
}

int remove(const char* path) {
  static const auto real = Next<int (*)(const char*)>("remove");
  if (InFolder(path)) Step();
  return real(path);
}

}  // extern "C"
