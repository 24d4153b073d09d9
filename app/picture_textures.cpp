/*
 * Keeps one renderer handle per picture, keyed by the picture's address and paired with a weak
 * pointer, so the cache never keeps a picture alive. Find fills the map, ReleaseUnused and the
 * destructor give handles back, and the uploader's functions must therefore stay usable until the
 * destructor has run.
 */
#include "app/picture_textures.h"

#include <utility>

namespace app {

PictureTextures::PictureTextures(Uploader uploader) : _uploader(std::move(uploader)) {}

PictureTextures::~PictureTextures() {
  for (const auto& [key, copy] : _copies) Release(copy);
}

PictureTextures::Handle PictureTextures::Find(
    const std::shared_ptr<const engine::ImageData>& picture) {
  if (!picture) return nullptr;
  const auto found = _copies.find(picture.get());
  // A new picture can take the address of one that is gone; its old copy is stale.
  if (found != _copies.end() && found->second.picture.lock() == picture)
    return found->second.handle;
  if (found != _copies.end()) {
    Release(found->second);
    _copies.erase(found);
  }
  const Handle handle = _uploader.upload(*picture);
  // A failed upload is stored too, so its null handle is returned without another try while the
  // picture lives.
  _copies.emplace(picture.get(), Copy{picture, handle});
  return handle;
}

void PictureTextures::ReleaseUnused() {
  std::erase_if(_copies, [this](const auto& entry) {
    if (!entry.second.picture.expired()) return false;
    Release(entry.second);
    return true;
  });
}

void PictureTextures::Release(const Copy& copy) const {
  if (copy.handle) _uploader.release(copy.handle);
}

}  // namespace app
