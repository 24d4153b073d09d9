#include "engine/link_opener.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/log.h"
#include "engine/net.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::string_view kLauncher = "xdg-open";

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The first executable xdg-open in the absolute folders of a PATH-style list.
std::optional<std::string> FindLauncher(std::string_view searchPath) {
  size_t start = 0;
  while (start <= searchPath.size()) {
    const size_t end = std::min(searchPath.find(':', start), searchPath.size());
    const std::string_view folder = searchPath.substr(start, end - start);
    start = end + 1;
    // An empty or relative entry would resolve against whatever the working folder is.
    if (folder.empty() || folder.front() != '/') continue;
    std::string candidate = std::string(folder) + "/" + std::string(kLauncher);
    if (IsExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

LinkOpener::LinkOpener(Mode mode, std::string searchPath)
    : _mode(mode), _searchPath(std::move(searchPath)) {}

LinkOpener::~LinkOpener() {
  ReapFinished();
}

bool LinkOpener::Open(std::string_view url) {
  ReapFinished();
  // The refused text is not echoed: it may hold control characters.
  if (!IsWebUrl(url)) {
    LogError("Link refused: only http and https links are opened");
    return false;
  }
  std::string link(url);
  if (_mode == Mode::Launch) return Launch(link);
  Log("Link recorded: " + link);
  _recorded.push_back(std::move(link));
  return true;
}

bool LinkOpener::Launch(const std::string& url) {
  const auto launcher = FindLauncher(_searchPath);
  if (!launcher) {
    Log("No xdg-open found; link not opened: " + url);
    return false;
  }
  // The link is one argv entry of a direct exec, so no character in it can change the command.
  std::string program(kLauncher);
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, launcher->c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    LogError(std::string("xdg-open could not be started: ") + std::strerror(failed));
    return false;
  }
  _launched.push_back(pid);
  return true;
}

void LinkOpener::ReapFinished() {
  std::erase_if(_launched, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::string ProcessSearchPath() {
  const char* path = std::getenv("PATH");
  return path ? path : "";
}

}  // namespace engine
