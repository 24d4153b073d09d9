/*
 * Opens the SDL window, its OpenGL context and Dear ImGui in that order, since each needs the one
 * before, and returns an error text at the first failure. When a step after SDL_Init fails, the
 * half-built object is destroyed, and its destructor undoes the steps reached, in reverse.
 */
#include "app/window/sdl_context.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace app {
namespace {

constexpr int kGlVersion = 33;

// SDL reads these attributes when it creates the window and the context, so they are set after
// SDL_Init and before both.
void AskForCoreContext() {
  // 33 splits into major 3 and minor 3, the same form that epoxy_gl_version returns.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlVersion / 10);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlVersion % 10);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

std::variant<std::unique_ptr<SdlContext>, std::string> SdlContext::Open(const char* title,
                                                                        int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string(SDL_GetError());
  std::unique_ptr<SdlContext> context(new SdlContext());
  AskForCoreContext();
  context->_window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // The message is copied into the result before the context's destructor runs SDL_Quit.
  if (!context->_window) return std::string(SDL_GetError());
  context->_gl = SDL_GL_CreateContext(context->_window);
  if (!context->_gl) return "no OpenGL 3.3 core context (" + std::string(SDL_GetError()) + ")";
  if (epoxy_gl_version() < kGlVersion)
    return "OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
           std::to_string(epoxy_gl_version() % 10) + " is too old; the game needs 3.3";
  SDL_GL_SetSwapInterval(1);  // where the display cannot wait for vsync, the loop paces itself

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  context->_imguiStarted = true;
  ImGui::GetIO().IniFilename = nullptr;  // the debug overlay keeps no layout file
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(context->_window, context->_gl);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  return context;
}

SdlContext::~SdlContext() {
  if (_imguiStarted) {
    // The backend deletes its GL objects here, so the GL context must still exist.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (_gl) SDL_GL_DeleteContext(_gl);
  if (_window) SDL_DestroyWindow(_window);
  SDL_Quit();
}

void SdlContext::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(_window, &width, &height);
}

void SdlContext::Present() const {
  SDL_GL_SwapWindow(_window);
}

}  // namespace app
