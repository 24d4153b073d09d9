#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/canvas_view.h"
#include "app/frame_signature.h"
#include "app/picture_textures.h"
#include "app/scene_view.h"
#include "app/script_runner.h"
#include "app/window/font_set.h"
#include "app/window/gl_renderer.h"
#include "app/window/sdl_context.h"
#include "app/world_view.h"

struct ImDrawList;
struct ImDrawCmd;
#include "engine/ui_input.h"
#include "engine/world.h"

namespace app {

// Everything the window shows, drawn from the world's model and never changing it: the active
// camera's 3D view, the interface over it with its horse models, and the debug overlay.
class WindowView : public ScriptHost {
 public:
  // The view in the context's window, or why it cannot draw there.
  static std::variant<std::unique_ptr<WindowView>, std::string> Open(SdlContext& context,
                                                                     engine::World& world,
                                                                     engine::UiPointer& pointer);

  void ToggleOverlay() { _overlay = !_overlay; }
  // Fits the canvas to the window's current size; the pointer works in that canvas.
  void Layout();
  engine::Vec2 ToCanvas(int x, int y) const;

  // Draws the frame and presents it, unless it equals the frame on screen and nothing asked
  // for a redraw. Returns whether it presented.
  bool DrawIfChanged();
  // The next frame is presented even if it looks the same (the window was uncovered).
  void Invalidate() { _presented.reset(); }
  // Draws and presents the frame whatever it shows.
  void DrawAndPresent();

  std::optional<std::string> Screenshot(const std::filesystem::path& file) override;

  // The debug overlay keeps the clicks that land on it.
  bool OverlayTakesPointer() const;

 private:
  struct Mounted {
    WindowView* view;
    SceneView scene;
    Viewport viewport;
  };
  WindowView(SdlContext& context, engine::World& world, engine::UiPointer& pointer,
             std::unique_ptr<GlRenderer> renderer);
  static void DrawMounted(const ImDrawList* list, const ImDrawCmd* command);

  // Builds the frame's interface and 3D views; returns its signature.
  uint64_t Prepare();
  // Draws what Prepare built into the back buffer.
  void Render();
  void AddMounted(ImDrawList& draw, const engine::Renderer& body, engine::Rect rect);
  Viewport ToViewport(engine::Rect canvasRect) const;

  SdlContext& _context;
  engine::World& _world;
  engine::UiPointer& _pointer;
  FontSet _fonts;
  CanvasView _view;
  int _drawableWidth = 0;
  int _drawableHeight = 0;
  WorldView _worldView;
  std::unique_ptr<GlRenderer> _renderer;
  PictureTextures _pictures;
  std::optional<SceneView> _scene;
  Viewport _sceneViewport;
  std::deque<Mounted> _mounted;  // stays in place while Dear ImGui holds pointers to it
  engine::Color _clear;
  std::optional<uint64_t> _presented;
  bool _overlay = false;
};

}  // namespace app
