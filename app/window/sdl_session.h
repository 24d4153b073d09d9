#pragma once

#include <memory>
#include <string>
#include <variant>

struct SDL_Window;
struct SDL_Renderer;

namespace app {

// The SDL window with its renderer and the Dear ImGui context drawn through them. Opening
// and closing pair up in one place, so a quit always tears down in order.
class SdlSession {
 public:
  // The session, or why it could not open.
  static std::variant<std::unique_ptr<SdlSession>, std::string> Open(const char* title, int width,
                                                                     int height);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  SDL_Window* window() const { return _window; }
  SDL_Renderer* renderer() const { return _renderer; }

 private:
  SdlSession() = default;

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  bool _imguiStarted = false;
};

}  // namespace app
