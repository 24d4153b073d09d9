#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Key-value store of 32-bit integers, written through to one file in the data folder. Every
// write is crash-safe. While a hold is open, changes wait and go out in one write when the last
// hold is released: the world holds them over each frame and each delivery of input, so a crash
// can lose at most the changes of the frame it happens in. Pending changes are also written
// before a scene load and when the store is destroyed.
class Prefs {
 public:
  // Reads the store file; a file that cannot be read gives defaults, logs one error line and
  // is moved aside so that it is never overwritten unseen.
  explicit Prefs(std::filesystem::path file);
  // Writes what is still pending.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  // Stores the value and writes the file, at once or when the hold is released.
  void SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Writes the file now; a no-op when nothing changed since the last write.
  void Save();
  // Holds nest; releasing the last one writes what changed meanwhile.
  void Hold() { ++_holds; }
  void Release();

  const std::filesystem::path& file() const { return _file; }

 private:
  void Load();
  // Writes now, or marks the change for the release of the hold.
  void Changed();

  std::filesystem::path _file;
  std::map<std::string, int32_t, std::less<>> _values;
  int _holds = 0;
  bool _unsaved = false;
};

}  // namespace engine
