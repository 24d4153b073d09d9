// The headless runner's scripts.
#include "app/script.h"
#include "fuzz/fuzz_support.h"

// Feeds arbitrary bytes to the script parser and checks that a failed parse yields no commands and
// a printable ASCII error opening with "script line ".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const app::ParsedScript parsed = app::ParseScript(fuzz::Text(data, size));
  if (parsed.error.empty()) return 0;
  FUZZ_CHECK(parsed.commands.empty());
  FUZZ_CHECK(parsed.error.starts_with("script line "));
  for (const char c : parsed.error) FUZZ_CHECK(c >= 0x20 && c < 0x7F);
  return 0;
}
