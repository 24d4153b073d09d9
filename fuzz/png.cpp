// Pictures downloaded for the cross-promotion units.
#include "engine/image.h"
#include "fuzz/fuzz_support.h"

// Checks the size limits of a picture that decodes, then that encoding and decoding it again gives
// an equal one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::DecodedImage decoded = engine::DecodePng(fuzz::Text(data, size));
  if (!decoded.ok()) return 0;
  const engine::ImageData& image = decoded.image;
  FUZZ_CHECK(image.width > 0 && image.height > 0);
  FUZZ_CHECK(image.width <= engine::kMaxImageSide && image.height <= engine::kMaxImageSide);
  // Four bytes a pixel: 2 by 3 pixels need 24. The cast comes first so that the product is not
  // computed in a narrower type.
  FUZZ_CHECK(image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4);
  const engine::DecodedImage again = engine::DecodePng(engine::EncodePng(image));
  FUZZ_CHECK(again.ok() && again.image == image);
  return 0;
}
