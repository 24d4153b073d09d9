// The text of the preference store's file.
#include "engine/detail/prefs_text.h"
#include "fuzz/fuzz_support.h"

using namespace engine::detail;

// Text that reads without a failure must keep its values through a write and a second read;
// refused text must yield none.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const PrefsText read = ReadPrefsText(fuzz::Text(data, size));
  if (!read.failure.empty()) {
    FUZZ_CHECK(read.values.empty());
    return 0;
  }
  const std::string written = WritePrefsText(read.values);
  const PrefsText reread = ReadPrefsText(written);
  // The first read may drop keys, but text written here must lose none.
  FUZZ_CHECK(reread.failure.empty() && reread.droppedKeys.empty());
  FUZZ_CHECK(reread.values == read.values);
  FUZZ_CHECK(WritePrefsText(reread.values) == written);
  return 0;
}
