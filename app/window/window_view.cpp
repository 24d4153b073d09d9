/*
 * Turns the world into window frames with Dear ImGui and OpenGL in two steps: Prepare builds the
 * interface, the 3D views and a signature of them, and Render turns that into pixels in the back
 * buffer. DrawIfChanged skips Render when the signature matches the one last presented. Layout has
 * to run before the first frame and after a resize, because Prepare and ToCanvas read the sizes it
 * stores. Horses on the interface are drawn from callbacks inside Dear ImGui's draw lists.
 */
#include "app/window/window_view.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "app/window/debug_overlay.h"
#include "app/window/frame_capture.h"
#include "app/window/gl_picture_uploader.h"
#include "app/window/ui_painter.h"

namespace app {
namespace {

// Behind everything when no backdrop or camera fills the window.
constexpr engine::Color kClearColour{198 / 255.0f, 219 / 255.0f, 204 / 255.0f, 1};

void AddScene(FrameSignature& signature, const SceneView& scene) {
  signature.Add(scene.view.m.data(), sizeof scene.view.m);
  signature.Add(scene.projection.m.data(), sizeof scene.projection.m);
  signature.Add(scene.palettes);
  signature.Add(scene.opaque);
  signature.Add(scene.transparent);
}

// Callback commands add nothing here about the 3D they draw, so Prepare adds each mounted scene to
// the signature itself.
void AddDrawData(FrameSignature& signature, const ImDrawData& data) {
  for (int i = 0; i < data.CmdListsCount; ++i) {
    const ImDrawList& list = *data.CmdLists[i];
    signature.Add(list.VtxBuffer.Data, static_cast<size_t>(list.VtxBuffer.size_in_bytes()));
    signature.Add(list.IdxBuffer.Data, static_cast<size_t>(list.IdxBuffer.size_in_bytes()));
    for (const ImDrawCmd& command : list.CmdBuffer) {
      signature.Add(&command.ClipRect, sizeof command.ClipRect);
      signature.Add(&command.ElemCount, sizeof command.ElemCount);
      signature.Add(&command.TextureId, sizeof command.TextureId);
    }
  }
}

}  // namespace

std::variant<std::unique_ptr<WindowView>, std::string> WindowView::Open(
    SdlContext& context, engine::World& world, engine::UiPointer& pointer) {
  auto renderer = GlRenderer::Open();
  if (auto* problem = std::get_if<std::string>(&renderer)) return *problem;
  return std::unique_ptr<WindowView>(new WindowView(
      context, world, pointer, std::move(std::get<std::unique_ptr<GlRenderer>>(renderer))));
}

WindowView::WindowView(SdlContext& context, engine::World& world, engine::UiPointer& pointer,
                       std::unique_ptr<GlRenderer> renderer)
    : _context(context),
      _world(world),
      _pointer(pointer),
      _fonts(FURLONG_FONT_FILE),
      _renderer(std::move(renderer)),
      _pictures(GlPictureUploader()) {
  // Once the glyphs are on the GPU their pixels need not stay in memory too.
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  ImGui::GetIO().Fonts->ClearTexData();
}

void WindowView::Layout() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_context.window(), &width, &height);
  _context.DrawableSize(_drawableWidth, _drawableHeight);
  // The canvas is fitted to window coordinates, the ones SDL reports the mouse in, while the
  // drawable size counts pixels and can be larger on a high-density display.
  _view = CanvasView::ForWindow({static_cast<float>(width), static_cast<float>(height)},
                                _world.topBand());
  _pointer.SetCanvasSize(_view.canvasSize);
}

engine::Vec2 WindowView::ToCanvas(int x, int y) const {
  return _view.ToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

bool WindowView::OverlayTakesPointer() const {
  return _overlay && ImGui::GetIO().WantCaptureMouse;
}

// Goes from canvas units to window coordinates to pixels, then flips y, since OpenGL measures a
// viewport from the bottom edge. With a view scale of 1, a framebuffer scale of 2, a drawable 1600
// high and a rectangle at y 100 with height 200, top is 200, height is 400 and the viewport starts
// at 1600 - 200 - 400 = 1000.
Viewport WindowView::ToViewport(engine::Rect canvasRect) const {
  const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
  const float left = canvasRect.x * _view.scale * scale.x;
  const float top = canvasRect.y * _view.scale * scale.y;
  const float width = canvasRect.width * _view.scale * scale.x;
  const float height = canvasRect.height * _view.scale * scale.y;
  return {static_cast<int>(left),
          static_cast<int>(static_cast<float>(_drawableHeight) - top - height),
          static_cast<int>(width), static_cast<int>(height)};
}

void WindowView::DrawMounted(const ImDrawList*, const ImDrawCmd* command) {
  const auto& mounted = *static_cast<const Mounted*>(command->UserCallbackData);
  WindowView& view = *mounted.view;
  view._renderer->Draw(mounted.scene, view._worldView.meshes(), mounted.viewport);
}

void WindowView::AddMounted(ImDrawList& draw, const engine::Renderer& body, engine::Rect rect) {
  _mounted.push_back({this, _worldView.SeeMounted(_world, body, rect), ToViewport(rect)});
  draw.AddCallback(&WindowView::DrawMounted, &_mounted.back());
  // The 3D drawing can leave other OpenGL state behind; this makes the backend set its own again
  // before the rest of the interface is drawn.
  draw.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

uint64_t WindowView::Prepare() {
  _pictures.ReleaseUnused();
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  // Only now are the last frame's callbacks done with, so the entries they point to can go.
  _mounted.clear();
  const auto backdrop =
      PaintUi(*ImGui::GetBackgroundDrawList(), _world, _pointer, _view, _fonts, _pictures,
              [this](ImDrawList& draw, const engine::Renderer& body, engine::Rect rect) {
                AddMounted(draw, body, rect);
              });
  _clear = backdrop.value_or(kClearColour);
  // The world shows in the loaded scenes' area, below any banner's band.
  const engine::Rect area = engine::SceneArea(_world, _view.canvasSize);
  _sceneViewport = ToViewport(area);
  _scene.reset();
  // A backdrop fills the window through the clear colour, so the camera's view is not worked out
  // at all.
  if (!backdrop) _scene = _worldView.See(_world, {area.width, area.height});
  if (_overlay) ShowDebugOverlay(_world, _pointer);
  ImGui::Render();

  FrameSignature signature;
  signature.Add(&_clear, sizeof _clear);
  const int size[] = {_drawableWidth,   _drawableHeight,      _sceneViewport.x,
                      _sceneViewport.y, _sceneViewport.width, _sceneViewport.height};
  signature.Add(size, sizeof size);
  if (_scene) AddScene(signature, *_scene);
  for (const Mounted& mounted : _mounted) AddScene(signature, mounted.scene);
  AddDrawData(signature, *ImGui::GetDrawData());
  return signature.value();
}

void WindowView::Render() {
  glViewport(0, 0, _drawableWidth, _drawableHeight);
  // glClear obeys the scissor box and the depth mask, so either one left over from the last
  // frame's drawing could keep parts of the old picture or depth.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(_clear.r, _clear.g, _clear.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (_scene)
    _renderer->Draw(*_scene, _worldView.meshes(), {0, 0, _drawableWidth, _drawableHeight});
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool WindowView::DrawIfChanged() {
  const uint64_t signature = Prepare();
  // After Invalidate _presented is empty, and an empty optional equals no value, so the frame goes
  // out.
  if (_presented == signature) return false;
  Render();
  _context.Present();
  _presented = signature;
  return true;
}

void WindowView::DrawAndPresent() {
  Invalidate();
  DrawIfChanged();
}

std::optional<std::string> WindowView::Screenshot(const std::filesystem::path& file) {
  Layout();
  _presented = Prepare();
  Render();
  // Read before Present, since the back buffer's contents are undefined after a swap.
  auto problem = CaptureFrame(_drawableWidth, _drawableHeight, file);
  _context.Present();
  return problem;
}

}  // namespace app
