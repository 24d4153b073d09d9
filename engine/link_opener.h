#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web links in the player's browser. Only http and https links pass. Until a launcher is
// given (the window gives one), accepted links are kept and logged instead: tests and headless
// runs open nothing.
class LinkOpener {
 public:
  // Starts the browser on the link; false when it could not.
  using Launcher = std::function<bool(const std::string& url)>;

  void LaunchWith(Launcher launcher) { _launcher = std::move(launcher); }
  // Opens the link; false, with a log line, when it is refused or could not be opened.
  bool Open(std::string_view url);
  // Links accepted while no launcher was given, oldest first.
  const std::vector<std::string>& recorded() const { return _recorded; }

 private:
  Launcher _launcher;
  std::vector<std::string> _recorded;
};

}  // namespace engine
