/*
 * Builds the callbacks that turn image data into blended SDL textures, giving null on failure, and
 * destroy them again.
 */
#include "app/window/sdl_picture_uploader.h"

#include <SDL.h>

namespace app {

PictureTextures::Uploader SdlPictureUploader(SDL_Renderer* renderer) {
  const auto upload = [renderer](const engine::ImageData& picture) -> PictureTextures::Handle {
    SDL_Texture* texture = SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The pitch is four bytes a pixel with no row padding, so a picture 100 wide has rows of 400
    // bytes.
    if (SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4) != 0) {
      SDL_DestroyTexture(texture);
      return nullptr;
    }
    return texture;
  };
  const auto release = [](PictureTextures::Handle handle) {
    SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
  };
  return {upload, release};
}

}  // namespace app
