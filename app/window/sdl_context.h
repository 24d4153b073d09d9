#pragma once

#include <memory>
#include <string>
#include <variant>

struct SDL_Window;
struct SDL_Renderer;

namespace app {

// The SDL window with its renderer and the Dear ImGui context drawn through them. Opening
// and closing pair up in one place, so a quit always tears down in order.
class SdlContext {
 public:
  // The context, or why it could not open.
  static std::variant<std::unique_ptr<SdlContext>, std::string> Open(const char* title, int width,
                                                                     int height);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  SDL_Window* window() const { return _window; }
  SDL_Renderer* renderer() const { return _renderer; }

 private:
  SdlContext() = default;

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  bool _imguiStarted = false;
};

}  // namespace app
