#pragma once

#include <memory>
#include <string>
#include <variant>

struct SDL_Window;

namespace app {

// The SDL window with its OpenGL 3.3 core context and the Dear ImGui context drawn through
// it. Opening and closing pair up in one place, so a quit always tears down in order.
class SdlContext {
 public:
  // The context, or why it could not open.
  static std::variant<std::unique_ptr<SdlContext>, std::string> Open(const char* title, int width,
                                                                     int height);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  SDL_Window* window() const { return _window; }
  // The drawable's size in pixels, which a high-density display makes larger than the window.
  void DrawableSize(int& width, int& height) const;
  void Present() const;

 private:
  SdlContext() = default;

  SDL_Window* _window = nullptr;
  void* _gl = nullptr;
  bool _imguiStarted = false;
};

}  // namespace app
