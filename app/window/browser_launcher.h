#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/link_opener.h"

namespace app {

// Opens links in the player's browser through SDL_OpenURL, each on a thread of its own: xdg-open
// may wait until the browser it started is closed, and the game must not stop meanwhile. A
// failure is logged once its launch has ended, at the next link or when the launcher goes.
class BrowserLauncher {
 public:
  BrowserLauncher() = default;
  // Launches still waiting for their browser are left to finish on their own.
  ~BrowserLauncher();
  BrowserLauncher(const BrowserLauncher&) = delete;
  BrowserLauncher& operator=(const BrowserLauncher&) = delete;

  bool Open(const std::string& url);

 private:
  struct Outcome;
  struct Launch {
    std::thread thread;
    std::shared_ptr<Outcome> outcome;
  };
  void ReportFinished();

  std::vector<Launch> _launches;
};

// Makes the world's links open in the browser for as long as the world lives.
void OpenLinksInBrowser(engine::LinkOpener& links);

}  // namespace app
