/*
 * Pairs two functions, one that makes a texture from a picture and one that deletes it, with the
 * texture's number carried in a pointer-sized handle.
 */
#include "app/window/gl_picture_uploader.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace app {

PictureTextures::Uploader GlPictureUploader() {
  const auto upload = [](const engine::ImageData& picture) -> PictureTextures::Handle {
    if (picture.width <= 0 || picture.height <= 0) return nullptr;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps, and only level 0 is uploaded; without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR) {
      glDeleteTextures(1, &texture);
      return nullptr;
    }
    // OpenGL never generates the name 0, so a null handle can only mean failure.
    return reinterpret_cast<PictureTextures::Handle>(static_cast<uintptr_t>(texture));
  };
  const auto release = [](PictureTextures::Handle handle) {
    const auto texture = static_cast<GLuint>(reinterpret_cast<uintptr_t>(handle));
    glDeleteTextures(1, &texture);
  };
  return {upload, release};
}

}  // namespace app
