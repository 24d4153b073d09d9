#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web links in the system browser. Only http and https links pass, and xdg-open is
// started directly with the link as its one argument, never through a shell.
class LinkOpener {
 public:
  enum class Mode {
    Launch,  // start xdg-open when it is found, else write a log line
    Record,  // keep the links and write a log line; nothing is started (tests, headless runs)
  };

  // searchPath is a PATH-style list of folders to find xdg-open in; relative entries are ignored.
  LinkOpener(Mode mode, std::string searchPath);
  // Collects launchers that have finished; one still running is left to the system.
  ~LinkOpener();
  LinkOpener(const LinkOpener&) = delete;
  LinkOpener& operator=(const LinkOpener&) = delete;

  // Opens the link; false, with a log line, when it is refused or nothing could open it.
  bool Open(std::string_view url);
  // Links accepted in Record mode, oldest first.
  const std::vector<std::string>& recorded() const { return _recorded; }

 private:
  bool Launch(const std::string& url);
  void ReapFinished();

  Mode _mode;
  std::string _searchPath;
  std::vector<std::string> _recorded;
  std::vector<pid_t> _launched;
};

// The PATH of this process; empty when it is unset.
std::string ProcessSearchPath();

}  // namespace engine
