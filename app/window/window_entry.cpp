/*
 * Exports the window library's single C-named function, which returns a constant table pointing at
 * FindDisplay and RunWindow.
 */
#include "app/window/display_probe.h"
#include "app/window/window_app.h"
#include "app/window_library.h"

namespace {

constexpr app::WindowEntry kEntry{&app::FindDisplay, &app::RunWindow};

}  // namespace

extern "C" __attribute__((visibility("default"))) const app::WindowEntry* furlong_window_entry() {
  return &kEntry;
}
