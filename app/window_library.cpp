/*
 * Finds the window's shared library on disk, loads it and returns the entry its exported function
 * hands out. A missing file, library or function comes back as a message.
 */
#include "app/window_library.h"

#include <dlfcn.h>

#include "engine/files.h"

namespace app {
namespace {

constexpr const char* kFileName = "furlong_window.so";

}  // namespace

std::vector<std::filesystem::path> WindowLibraryPlaces(const std::filesystem::path& programFolder) {
  // From /usr/bin, a relative ../lib/furlong becomes /usr/lib/furlong/furlong_window.so.
  return {(programFolder / FURLONG_WINDOW_FROM_PROGRAM / kFileName).lexically_normal(),
          programFolder / kFileName};
}

std::variant<const WindowEntry*, std::string> LoadWindowLibrary(
    const std::filesystem::path& programFolder) {
  const auto places = WindowLibraryPlaces(programFolder);
  for (const auto& place : places) {
    if (!engine::FileExists(place)) continue;
    // Never closed: SDL keeps threads and handlers until the process ends.
    void* library = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A file that exists but fails to load ends the search; the second place is not tried.
    if (!library) return std::string(::dlerror());
    const auto entry =
        reinterpret_cast<WindowEntryFunction>(::dlsym(library, kWindowEntryFunction));
    if (!entry) return place.string() + " has no " + kWindowEntryFunction;
    return entry();
  }
  return "no " + std::string(kFileName) + " in " + places.front().parent_path().string() + " or " +
         places.back().parent_path().string();
}

}  // namespace app
