/*
 * Starts SDL_OpenURL on a new thread for each link and keeps the thread beside a shared outcome;
 * every later Open, and the destructor, joins the finished ones and logs their errors.
 */
#include "app/window/browser_launcher.h"

#include <SDL.h>

#include <atomic>
#include <utility>

#include "engine/log.h"

namespace app {

// Written by the launch's thread only, until it sets done.
struct BrowserLauncher::Outcome {
  std::string url;
  std::string error;
  std::atomic<bool> done = false;
};

BrowserLauncher::~BrowserLauncher() {
  ReportFinished();
  // Destroying a joinable thread would end the program; a detached one still holds its share of
  // the outcome.
  for (Launch& launch : _launches) launch.thread.detach();
}

bool BrowserLauncher::Open(const std::string& url) {
  ReportFinished();
  auto outcome = std::make_shared<Outcome>();
  outcome->url = url;
  std::thread thread([outcome] {
    // SDL keeps its error per thread, so it is read here.
    if (SDL_OpenURL(outcome->url.c_str()) != 0) outcome->error = SDL_GetError();
    outcome->done.store(true, std::memory_order_release);
  });
  _launches.push_back({std::move(thread), std::move(outcome)});
  engine::Log("Link opened in the browser: " + url);
  return true;
}

void BrowserLauncher::ReportFinished() {
  std::erase_if(_launches, [](Launch& launch) {
    // Pairs with the release store, making error readable here.
    if (!launch.outcome->done.load(std::memory_order_acquire)) return false;
    launch.thread.join();
    if (!launch.outcome->error.empty())
      engine::LogError("The browser could not be started for " + launch.outcome->url + ": " +
                       launch.outcome->error);
    return true;
  });
}

void OpenLinksInBrowser(engine::LinkOpener& links) {
  auto launcher = std::make_shared<BrowserLauncher>();
  links.LaunchWith([launcher](const std::string& url) { return launcher->Open(url); });
}

}  // namespace app
