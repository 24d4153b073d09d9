#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/script.h"
#include "engine/world.h"

namespace app {

// The window lives in a library of its own that the program loads only when a window is
// wanted, so a headless run maps no SDL, X11 or sound library. The library takes the engine,
// the game and this folder's code from the program, which exports them.
struct WindowEntry {
  // Nothing when a display can take the window; otherwise why not. What the display libraries
  // print while they look goes to the log file in the data folder.
  std::optional<std::string> (*FindDisplay)(const std::filesystem::path& dataFolder);
  // Runs the world in the window; see app/window/window_app.h.
  int (*RunWindow)(engine::World& world, std::optional<std::vector<ScriptCommand>> script,
                   std::optional<int64_t> frameLimit, std::ostream& err);
};

// The library's one exported function, which hands out its entry.
inline constexpr const char* kWindowEntryFunction = "furlong_window_entry";
using WindowEntryFunction = const WindowEntry* (*)();

// The window library for a program in programFolder: installed (FURLONG_WINDOW_FROM_PROGRAM,
// ../lib/furlong) or beside the program in a build tree.
std::vector<std::filesystem::path> WindowLibraryPlaces(const std::filesystem::path& programFolder);

// Loads the first of those places that exists, for the rest of the run. The entry, or why the
// window cannot be had.
std::variant<const WindowEntry*, std::string> LoadWindowLibrary(
    const std::filesystem::path& programFolder);

}  // namespace app
