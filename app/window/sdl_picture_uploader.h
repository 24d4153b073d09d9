#pragma once

#include "app/picture_textures.h"

struct SDL_Renderer;

namespace app {

// Uploads pictures as static RGBA textures of the SDL renderer; the renderer must outlive them.
PictureTextures::Uploader SdlPictureUploader(SDL_Renderer* renderer);

}  // namespace app
