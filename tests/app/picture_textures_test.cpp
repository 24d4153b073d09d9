/*
 * Checks a cache that uploads each picture once, hands back the same handle while the picture is
 * in use and releases the handle afterwards. A fake renderer records each upload and release, and
 * its numbered handles show which upload a result came from. The fake must outlive the cache,
 * whose destructor still calls it.
 */
#include "app/picture_textures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace app {
namespace {

// Hands out handles 1, 2, 3... and keeps what it was asked to do; a picture 0 wide fails.
struct FakeRenderer {
  std::vector<int> uploadedWidths;
  std::vector<PictureTextures::Handle> released;

  PictureTextures::Uploader Uploader() {
    return {[this](const engine::ImageData& picture) -> PictureTextures::Handle {
              // Noted before the width test, so a failed upload counts as an attempt and also uses
              // up a number.
              uploadedWidths.push_back(picture.width);
              if (picture.width == 0) return nullptr;
              return reinterpret_cast<PictureTextures::Handle>(
                  static_cast<std::uintptr_t>(uploadedWidths.size()));
            },
            [this](PictureTextures::Handle handle) { released.push_back(handle); }};
  }
};

std::shared_ptr<const engine::ImageData> Picture(int width) {
  return std::make_shared<const engine::ImageData>(
      engine::ImageData{width, 1, std::vector<uint8_t>(static_cast<size_t>(width) * 4, 9)});
}

PictureTextures::Handle HandleNumber(std::uintptr_t number) {
  return reinterpret_cast<PictureTextures::Handle>(number);
}

TEST(PictureTextures, UploadsAPictureOnceAndReleasesItOnlyWhenItIsGone) {
  FakeRenderer renderer;
  PictureTextures textures(renderer.Uploader());
  auto first = Picture(2);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(textures.Find(first), HandleNumber(1));
    textures.ReleaseUnused();
  }
  EXPECT_EQ(renderer.uploadedWidths, (std::vector<int>{2}));
  EXPECT_TRUE(renderer.released.empty());

  auto second = Picture(3);
  EXPECT_EQ(textures.Find(second), HandleNumber(2));
  // Nothing outside the cache refers to the first picture now, so the next ReleaseUnused lets its
  // handle go.
  first.reset();
  textures.ReleaseUnused();
  EXPECT_EQ(renderer.released, (std::vector<PictureTextures::Handle>{HandleNumber(1)}));
  EXPECT_EQ(textures.size(), 1u);
  // A second upload of this picture would have given handle 3.
  EXPECT_EQ(textures.Find(second), HandleNumber(2));
}

TEST(PictureTextures, AFailedUploadIsNotRepeatedEveryFrame) {
  FakeRenderer renderer;
  PictureTextures textures(renderer.Uploader());
  const auto broken = Picture(0);
  EXPECT_EQ(textures.Find(broken), nullptr);
  EXPECT_EQ(textures.Find(broken), nullptr);
  EXPECT_EQ(textures.Find(nullptr), nullptr);
  // Three calls make one attempt: the failure is remembered and the null picture is not uploaded.
  EXPECT_EQ(renderer.uploadedWidths.size(), 1u);
}

TEST(PictureTextures, ClosingReleasesEveryCopyThatWasMade) {
  FakeRenderer renderer;
  const auto kept = Picture(2);
  const auto broken = Picture(0);
  {
    // The inner block ends the cache while renderer and pictures live on; the failed upload left
    // no handle to release.
    PictureTextures textures(renderer.Uploader());
    textures.Find(kept);
    textures.Find(broken);
  }
  EXPECT_EQ(renderer.released, (std::vector<PictureTextures::Handle>{HandleNumber(1)}));
}

}  // namespace
}  // namespace app
