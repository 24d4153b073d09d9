#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

#include "engine/image.h"

namespace app {

// The renderer's copies of the world's pictures. A picture is uploaded once, the first time it
// is drawn, and its copy is released once nothing but this cache holds the picture. The renderer
// gives the two functions; a handle is what it draws with (the window's ImTextureID).
class PictureTextures {
 public:
  using Handle = void*;
  struct Uploader {
    // Makes a texture of the picture; null when the renderer cannot.
    std::function<Handle(const engine::ImageData&)> upload;
    std::function<void(Handle)> release;
  };

  explicit PictureTextures(Uploader uploader);
  // Releases every copy.
  ~PictureTextures();
  PictureTextures(const PictureTextures&) = delete;
  PictureTextures& operator=(const PictureTextures&) = delete;

  // The picture's copy, uploaded now when it has none; null when its upload failed.
  Handle Find(const std::shared_ptr<const engine::ImageData>& picture);
  // Releases the copies of pictures that are gone. Call it between frames, never while a frame
  // that draws them is still to be rendered.
  void ReleaseUnused();
  std::size_t size() const { return _copies.size(); }

 private:
  struct Copy {
    std::weak_ptr<const engine::ImageData> picture;
    Handle handle = nullptr;
  };
  void Release(const Copy& copy) const;

  Uploader _uploader;
  std::map<const engine::ImageData*, Copy> _copies;
};

}  // namespace app
