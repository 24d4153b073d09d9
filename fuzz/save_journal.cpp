// The journal a start finds in the data folder.
#include "engine/detail/journal_file.h"
#include "fuzz/fuzz_support.h"

using namespace engine::detail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Text(data, size);
  const auto entries = DecodeJournal(bytes);
  if (!entries) return 0;
  for (const JournalEntry& entry : *entries) FUZZ_CHECK(IsPathInsideFolder(entry.path));
  FUZZ_CHECK(EncodeJournal(*entries) == bytes);
  return 0;
}
