// The data folder's services.json, read over the shipped one.
#include <stdexcept>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "game/services/add_ids.h"

// Writes the input as services.json in a scratch folder and loads it over the shipped content. A
// std::runtime_error passes only when its message starts with that file's path; other exceptions
// escape and end the run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::SetLogSink({});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& folder = fuzz::ScratchFolder();
  fuzz::Put(folder / "services.json", fuzz::Text(data, size));
  try {
    furlong::services::AddIds::Load(FURLONG_SHIPPED_CONTENT, folder);
  } catch (const std::runtime_error& error) {
    FUZZ_CHECK(std::string_view(error.what()).starts_with((folder / "services.json").string()));
  }
  return 0;
}
