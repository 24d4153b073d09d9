#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/log.h"

// What every fuzz target shares: the input as text, a check that stops the run with a message,
// and a scratch folder for readers that only take files.
namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

#define FUZZ_CHECK(condition)                   \
  do {                                          \
    if (!(condition)) ::fuzz::Fail(#condition); \
  } while (false)

// A folder of this process in memory when the system offers one, removed when the run ends.
class ScratchFolderOwner {
 public:
  ScratchFolderOwner() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string name = (base / "furlong-fuzz-XXXXXX").string();
    if (!::mkdtemp(name.data())) Fail("a scratch folder can be made");
    path = name;
  }
  ~ScratchFolderOwner() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

inline const std::filesystem::path& ScratchFolder() {
  static const ScratchFolderOwner folder;
  return folder.path;
}

// A plain write: the scratch files need no crash safety, and fuzzing needs speed.
inline void Put(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("the scratch file can be written");
}

}  // namespace fuzz
