// The records a save file carries, from a whole save file or from its JSON text alone, with what
// a load does to the values afterwards.
#include "fuzz/fuzz_support.h"
#include "game/roster/record_text.h"
#include "game/roster/save_message.h"
#include "game/roster/stored_values.h"

using namespace furlong::roster;

namespace {

// A record that reads writes a text that reads back as the same record, and writes it again
// byte for byte.
template <typename Record>
void RoundTrip(std::string_view text) {
  Record record;
  if (!ReadText(text, record).empty()) {
    FUZZ_CHECK(record == Record{});
    return;
  }
  if constexpr (std::is_same_v<Record, HorseData>) KeepStoredValuesInRange(record, "Horse1.txt");
  const std::string written = ToText(record);
  Record reread;
  FUZZ_CHECK(ReadText(written, reread).empty());
  FUZZ_CHECK(reread == record);
  FUZZ_CHECK(ToText(reread) == written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::SetLogSink({});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::Text(data, size);
  const DecodedSaveMessage message = DecodeSaveMessage(input);
  const std::string_view text = message.ok() ? message.text : input;
  RoundTrip<HorseData>(text);
  RoundTrip<OwnedHorses>(text);
  return 0;
}
