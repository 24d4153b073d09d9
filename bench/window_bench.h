#pragma once

// What the window's benchmarks share: a 1280x720 window that does not wait for the display's
// refresh, the view of a world in it, and the median of the frames they time.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/window/sdl_context.h"
#include "app/window/window_view.h"
#include "engine/ui_input.h"
#include "engine/world.h"

namespace window_bench {

struct Window {
  std::unique_ptr<app::SdlContext> context;
  std::unique_ptr<app::WindowView> view;
};

// The window and the world's view in it, laid out; nothing, and the benchmark skipped with why,
// when there is no display.
inline std::optional<Window> Open(benchmark::State& state, engine::World& world,
                                  engine::UiPointer& pointer) {
  auto opened = app::SdlContext::Open("Furlong benchmark", 1280, 720);
  if (auto* problem = std::get_if<std::string>(&opened)) {
    state.SkipWithError(("no window: " + *problem).c_str());
    return std::nullopt;
  }
  Window window{std::move(std::get<std::unique_ptr<app::SdlContext>>(opened)), nullptr};
  // The frame's own cost: a display that waits for its refresh would add to it.
  SDL_GL_SetSwapInterval(0);
  auto drawn = app::WindowView::Open(*window.context, world, pointer);
  if (auto* problem = std::get_if<std::string>(&drawn)) {
    state.SkipWithError(("no view: " + *problem).c_str());
    return std::nullopt;
  }
  window.view = std::move(std::get<std::unique_ptr<app::WindowView>>(drawn));
  window.view->Layout();
  return window;
}

// Draws and presents the frame, and waits until the GPU has drawn it.
inline void Present(app::WindowView& view) {
  view.DrawAndPresent();
  glFinish();
}

// Times one frame an iteration and reports the median as "median_ms".
inline void TimeFrames(benchmark::State& state, const std::function<void()>& frame) {
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    frame();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - begin;
    milliseconds.push_back(spent.count());
    state.SetIterationTime(spent.count() / 1000);
  }
  std::ranges::nth_element(milliseconds, milliseconds.begin() + milliseconds.size() / 2);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

}  // namespace window_bench
