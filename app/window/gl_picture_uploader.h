#pragma once

#include "app/picture_textures.h"

namespace app {

// Uploads pictures as RGBA textures of the current OpenGL context, which must outlive them;
// a handle is the texture's name, as Dear ImGui's OpenGL backend reads it.
PictureTextures::Uploader GlPictureUploader();

}  // namespace app
