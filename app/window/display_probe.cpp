/*
 * Starts SDL's video once, sees which driver it settled on and shuts it down again, with a
 * StderrToLog alive throughout.
 */
#include "app/window/display_probe.h"

#include <SDL.h>

#include <array>
#include <string_view>

#include "app/app_log.h"

namespace app {
namespace {

constexpr std::array<std::string_view, 3> kDriversWithoutDisplay{"offscreen", "dummy", "evdev"};

bool ShowsNothing(const char* driver) {
  for (const std::string_view name : kDriversWithoutDisplay)
    if (driver && name == driver) return true;
  return false;
}

}  // namespace

std::optional<std::string> FindDisplay(const std::filesystem::path& dataFolder) {
  const StderrToLog quiet(dataFolder);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::string problem = std::string("no display for the window (") + SDL_GetError() + ")";
    SDL_Quit();
    return problem;
  }
  const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  // The driver must be asked for before SDL_Quit, after which none is current; one chosen through
  // the environment passes even if it shows nothing.
  const bool none = !chosen && ShowsNothing(SDL_GetCurrentVideoDriver());
  SDL_Quit();
  if (none) return "no display found to open the window on";
  return std::nullopt;
}

}  // namespace app
