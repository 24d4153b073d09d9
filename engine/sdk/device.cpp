/*
 * Returns the identifier stored in the data folder, or makes and stores a new one when the file is
 * absent or malformed.
 */
#include "engine/sdk/device.h"

#include <algorithm>

#include "engine/files.h"
#include "engine/sdk/random_id.h"

namespace engine::sdk {
namespace {

constexpr std::size_t kDigits = 32;

bool IsIdentifier(const std::string& text) {
  return text.size() == kDigits && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

std::string DeviceUniqueIdentifier(const std::filesystem::path& dataFolder) {
  const auto file = dataFolder / "device_id.txt";
  // The whole content must match, so a trailing newline or an upper-case digit is enough to have
  // the identifier replaced.
  if (const auto stored = ReadFileBytes(file); stored && IsIdentifier(*stored)) return *stored;
  auto made = RandomHexId(kDigits);
  WriteFileAtomic(file, made);
  return made;
}

}  // namespace engine::sdk
