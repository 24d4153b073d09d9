#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Key-value store of 32-bit integers, written through to one file in the data folder.
class Prefs {
 public:
  // Reads the store file; a file that cannot be read gives defaults, logs one error line and
  // is moved aside so that it is never overwritten unseen.
  explicit Prefs(std::filesystem::path file);

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  // Stores the value and writes the file at once (crash-safe).
  void SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Writes the file now; a no-op when nothing changed since the last write.
  void Save();

  const std::filesystem::path& file() const { return _file; }

 private:
  void Load();

  std::filesystem::path _file;
  std::map<std::string, int32_t, std::less<>> _values;
};

}  // namespace engine
