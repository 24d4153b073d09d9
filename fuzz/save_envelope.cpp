// The binary envelope of a horse or index save file.
#include "fuzz/fuzz_support.h"
#include "game/roster/save_message.h"

using namespace furlong::roster;

// An envelope that decodes must keep its text through encoding and decoding again; a refused one
// must leave the text empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const DecodedSaveMessage message = DecodeSaveMessage(fuzz::Text(data, size));
  if (!message.ok()) {
    FUZZ_CHECK(message.text.empty());
    return 0;
  }
  const std::string encoded = EncodeSaveMessage(message.text);
  const DecodedSaveMessage again = DecodeSaveMessage(encoded);
  FUZZ_CHECK(again.ok() && again.text == message.text);
  // Compared with the first encoding and not with the input, which may differ from it.
  FUZZ_CHECK(EncodeSaveMessage(again.text) == encoded);
  return 0;
}
