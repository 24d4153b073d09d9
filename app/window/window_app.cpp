#include "app/window/window_app.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <memory>

#include "app/canvas_view.h"
#include "app/horse_figure.h"
#include "app/race_keys.h"
#include "app/race_view.h"
#include "app/run_control.h"
#include "app/script_runner.h"
#include "app/window/audio_player.h"
#include "app/window/browser_launcher.h"
#include "app/window/debug_overlay.h"
#include "app/window/font_set.h"
#include "app/window/frame_capture.h"
#include "app/window/horse_painter.h"
#include "app/window/race_painter.h"
#include "app/window/sdl_context.h"
#include "app/window/sdl_picture_uploader.h"
#include "app/window/ui_painter.h"
#include "app/window_keys.h"

namespace app {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr double kFramePace = 1.0 / 60;
constexpr SDL_Color kClearColour{198, 219, 204, 255};

// Everything the window shows, drawn from the world's model and never changing it.
class WindowView : public ScriptHost {
 public:
  WindowView(SdlContext& context, engine::World& world, engine::UiPointer& pointer)
      : _session(context),
        _world(world),
        _pointer(pointer),
        _fonts(FURLONG_FONT_FILE),
        _pictures(SdlPictureUploader(context.renderer())) {}

  void ToggleOverlay() { _overlay = !_overlay; }

  // Fits the canvas to the window's current size; the pointer works in that canvas.
  void Layout() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_session.window(), &width, &height);
    _view = CanvasView::ForWindow({static_cast<float>(width), static_cast<float>(height)},
                                  _world.topBand());
    _pointer.SetCanvasSize(_view.canvasSize);
  }

  engine::Vec2 ToCanvas(int x, int y) const {
    return _view.ToCanvas({static_cast<float>(x), static_cast<float>(y)});
  }

  // Renders a frame into the back buffer, ready to present or capture.
  void Draw() {
    _pictures.ReleaseUnused();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImDrawList& canvas = *ImGui::GetBackgroundDrawList();
    const auto race = SeeRace(_world, _view.canvasSize);
    if (race) {
      PaintRace(canvas, *race, _view);
    } else {
      for (const HorseFigure& figure : SeenHorseFigures(_world, _view.canvasSize))
        PaintHorse(canvas, figure, _view);
    }
    PaintUi(canvas, _world, _pointer, _view, _fonts, _pictures);
    for (const HorseFigure& figure : MountedHorseFigures(_world, _view.canvasSize))
      PaintHorse(canvas, figure, _view);
    if (_overlay) ShowDebugOverlay(_world, _pointer);
    ImGui::Render();
    SDL_Renderer* renderer = _session.renderer();
    SDL_SetRenderDrawColor(renderer, kClearColour.r, kClearColour.g, kClearColour.b,
                           kClearColour.a);
    SDL_RenderClear(renderer);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  }

  void Present() { SDL_RenderPresent(_session.renderer()); }

  std::optional<std::string> Screenshot(const std::filesystem::path& file) override {
    Layout();
    Draw();
    auto problem = CaptureFrame(_session.renderer(), file);
    Present();
    return problem;
  }

  // The debug overlay keeps the clicks that land on it.
  bool OverlayTakesPointer() const { return _overlay && ImGui::GetIO().WantCaptureMouse; }

 private:
  SdlContext& _session;
  engine::World& _world;
  engine::UiPointer& _pointer;
  FontSet _fonts;
  PictureTextures _pictures;
  CanvasView _view;
  bool _overlay = false;
};

std::optional<RaceKey> RaceKeyOf(SDL_Keycode key) {
  for (const WindowKey& windowKey : kWindowKeys)
    if (windowKey.raceKey && SDL_GetKeyFromName(std::string(windowKey.name).c_str()) == key)
      return windowKey.raceKey;
  return std::nullopt;
}

// Hands window events to the world: pointer input through the UiPointer, the race's keys,
// focus changes, and closing the window as the player closing the game.
void HandleEvents(WindowView& view, engine::World& world, engine::UiPointer& pointer,
                  RaceKeys& keys) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    switch (event.type) {
      case SDL_QUIT:
        world.Close();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SetFocus(false);
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F1 && !event.key.repeat) view.ToggleOverlay();
        if (const auto key = RaceKeyOf(event.key.keysym.sym); key && !event.key.repeat) {
          keys.SetCanvasSize(pointer.canvasSize());
          keys.KeyDown(*key);
        }
        break;
      case SDL_KEYUP:
        if (const auto key = RaceKeyOf(event.key.keysym.sym)) keys.KeyUp(*key);
        break;
      case SDL_MOUSEMOTION:
        pointer.Move(view.ToCanvas(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !view.OverlayTakesPointer())
          pointer.Down(view.ToCanvas(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          pointer.Up(view.ToCanvas(event.button.x, event.button.y));
        break;
      default:
        break;
    }
  }
}

}  // namespace

int RunWindow(engine::World& world, std::optional<std::vector<ScriptCommand>> script,
              std::optional<int64_t> frameLimit, std::ostream& err) {
  auto opened = SdlContext::Open("Furlong", kWindowWidth, kWindowHeight);
  if (auto* problem = std::get_if<std::string>(&opened)) {
    err << "furlong: cannot open the window: " << *problem << '\n';
    return kExitRefused;
  }
  SdlContext& context = *std::get<std::unique_ptr<SdlContext>>(opened);
  OpenLinksInBrowser(world.links());
  engine::UiPointer pointer(world);
  WindowView view(context, world, pointer);
  RaceKeys keys(world);
  AudioPlayer audio(world.dataFolder());
  std::unique_ptr<ScriptRunner> runner;
  if (script) runner = std::make_unique<ScriptRunner>(std::move(*script), world, pointer, view);
  RunControl control(world, runner.get(), frameLimit);

  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 frameStart = SDL_GetPerformanceCounter();
  bool fullScreen = false;
  while (true) {
    if (world.display().fullScreen != fullScreen) {
      fullScreen = world.display().fullScreen;
      SDL_SetWindowFullscreen(context.window(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    view.Layout();
    HandleEvents(view, world, pointer, keys);
    if (const auto exitCode = control.BeforeFrame(err)) return *exitCode;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double measured = static_cast<double>(now - frameStart) / ticksPerSecond;
    frameStart = now;
    world.Frame(runner ? kScriptFrameSeconds : measured, [&] {
      view.Draw();
      view.Present();
    });
    control.FrameDone();
    audio.Sync(world);
    // Without vsync (as under Xvfb) the loop would spin; keep to about 60 frames a second.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
    if (spent < kFramePace) SDL_Delay(static_cast<Uint32>((kFramePace - spent) * 1000));
  }
}

}  // namespace app
