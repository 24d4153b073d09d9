#include "app/window/sdl_context.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

namespace app {

std::variant<std::unique_ptr<SdlContext>, std::string> SdlContext::Open(const char* title,
                                                                        int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string(SDL_GetError());
  std::unique_ptr<SdlContext> context(new SdlContext());
  context->_window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!context->_window) return std::string(SDL_GetError());
  // Glyphs are drawn a little smaller or larger than their atlas size; smooth them.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  context->_renderer = SDL_CreateRenderer(context->_window, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!context->_renderer)
    context->_renderer = SDL_CreateRenderer(context->_window, -1, SDL_RENDERER_SOFTWARE);
  if (!context->_renderer) return std::string(SDL_GetError());
  SDL_SetRenderDrawBlendMode(context->_renderer, SDL_BLENDMODE_BLEND);

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  context->_imguiStarted = true;
  ImGui::GetIO().IniFilename = nullptr;  // the debug overlay keeps no layout file
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForSDLRenderer(context->_window);
  ImGui_ImplSDLRenderer_Init(context->_renderer);
  return context;
}

SdlContext::~SdlContext() {
  if (_imguiStarted) {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  SDL_Quit();
}

}  // namespace app
