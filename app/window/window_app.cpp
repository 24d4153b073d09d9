#include "app/window/window_app.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <malloc.h>

#include <memory>

#include "app/race_keys.h"
#include "app/roam_keys.h"
#include "app/run_control.h"
#include "app/script_runner.h"
#include "app/window/audio_player.h"
#include "app/window/browser_launcher.h"
#include "app/window/sdl_context.h"
#include "app/window/window_view.h"
#include "app/window_keys.h"

namespace app {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr double kFramePace = 1.0 / 60;
// After this many frames that looked like the one on screen, the window waits for input up to
// kIdleWaitMilliseconds between frames; the world still runs its timers at that rate.
constexpr int kIdleAfterFrames = 30;
constexpr int kIdleWaitMilliseconds = 100;
// Blocks this large come from the system and go back to it when freed. Left to itself, glibc
// raises the bound after the font atlas's pixels are freed, and the driver's many mid-sized
// buffers then stay in the heap.
constexpr int kOwnMappingBytes = 128 * 1024;
// Fixing that bound also fixes how much free space the top of the heap keeps; a frame's
// passing buffers fit in this much, so the heap is not shrunk and grown again every frame.
constexpr int kKeptHeapTopBytes = 16 * 1024 * 1024;

const WindowKey* WindowKeyOf(SDL_Keycode key) {
  for (const WindowKey& windowKey : kWindowKeys)
    if (SDL_GetKeyFromName(std::string(windowKey.name).c_str()) == key) return &windowKey;
  return nullptr;
}

// The keys of the race and of free roam; each reaches only its own scene.
struct Keys {
  RaceKeys race;
  RoamKeys roam;

  void Down(const WindowKey& key, engine::Vec2 canvasSize) {
    if (key.raceKey) {
      race.SetCanvasSize(canvasSize);
      race.KeyDown(*key.raceKey);
    }
    if (key.roamKey) roam.KeyDown(*key.roamKey);
  }
  void Up(const WindowKey& key) {
    if (key.raceKey) race.KeyUp(*key.raceKey);
    if (key.roamKey) roam.KeyUp(*key.roamKey);
  }
};

// Hands window events to the world: pointer input through the UiPointer, the keys, a mouse
// drag over no control as a look round, focus changes, and closing the window as the player
// closing the game. Returns whether any arrived.
bool HandleEvents(WindowView& view, engine::World& world, engine::UiPointer& pointer, Keys& keys) {
  SDL_Event event;
  bool any = false;
  while (SDL_PollEvent(&event)) {
    any = true;
    ImGui_ImplSDL2_ProcessEvent(&event);
    switch (event.type) {
      case SDL_QUIT:
        world.Close();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SetFocus(false);
        view.Invalidate();
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F1 && !event.key.repeat) view.ToggleOverlay();
        if (const WindowKey* key = WindowKeyOf(event.key.keysym.sym); key && !event.key.repeat)
          keys.Down(*key, pointer.canvasSize());
        break;
      case SDL_KEYUP:
        if (const WindowKey* key = WindowKeyOf(event.key.keysym.sym)) keys.Up(*key);
        break;
      case SDL_MOUSEMOTION: {
        const engine::Vec2 at = view.ToCanvas(event.motion.x, event.motion.y);
        pointer.Move(at);
        keys.roam.PointerMove(at);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !view.OverlayTakesPointer()) {
          const engine::Vec2 at = view.ToCanvas(event.button.x, event.button.y);
          keys.roam.PointerDown(at, pointer.HitTest(at) != nullptr);
          pointer.Down(at);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          keys.roam.PointerUp();
          pointer.Up(view.ToCanvas(event.button.x, event.button.y));
        }
        break;
      default:
        break;
    }
  }
  return any;
}

}  // namespace

int RunWindow(engine::World& world, std::optional<std::vector<ScriptCommand>> script,
              std::optional<int64_t> frameLimit, std::ostream& err) {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTopBytes);
  auto opened = SdlContext::Open("Furlong", kWindowWidth, kWindowHeight);
  if (auto* problem = std::get_if<std::string>(&opened)) {
    err << "furlong: cannot open the window: " << *problem << '\n';
    return kExitRefused;
  }
  SdlContext& context = *std::get<std::unique_ptr<SdlContext>>(opened);
  OpenLinksInBrowser(world.links());
  engine::UiPointer pointer(world);
  auto drawn = WindowView::Open(context, world, pointer);
  if (auto* problem = std::get_if<std::string>(&drawn)) {
    err << "furlong: cannot open the window: " << *problem << '\n';
    return kExitRefused;
  }
  WindowView& view = *std::get<std::unique_ptr<WindowView>>(drawn);
  Keys keys{RaceKeys(world), RoamKeys(world)};
  AudioPlayer audio(world.dataFolder());
  std::unique_ptr<ScriptRunner> runner;
  if (script) runner = std::make_unique<ScriptRunner>(std::move(*script), world, pointer, view);
  RunControl control(world, runner.get(), frameLimit);

  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 frameStart = SDL_GetPerformanceCounter();
  bool fullScreen = false;
  int unchangedFrames = 0;
  while (true) {
    if (world.display().fullScreen != fullScreen) {
      fullScreen = world.display().fullScreen;
      SDL_SetWindowFullscreen(context.window(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    view.Layout();
    if (HandleEvents(view, world, pointer, keys)) unchangedFrames = 0;
    if (const auto exitCode = control.BeforeFrame(err)) return *exitCode;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double measured = static_cast<double>(now - frameStart) / ticksPerSecond;
    frameStart = now;
    bool presented = false;
    world.Frame(runner ? kScriptFrameSeconds : measured, [&] { presented = view.DrawIfChanged(); });
    keys.roam.EndFrame();
    control.FrameDone();
    audio.Sync(world);
    unchangedFrames = presented ? 0 : unchangedFrames + 1;
    if (!runner && unchangedFrames >= kIdleAfterFrames) {
      SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
      continue;
    }
    // Without vsync (as under Xvfb) the loop would spin; keep to about 60 frames a second.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
    if (spent < kFramePace) SDL_Delay(static_cast<Uint32>((kFramePace - spent) * 1000));
  }
}

}  // namespace app
