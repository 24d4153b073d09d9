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
// before a scene load, at the end of a save scope and when the store is destroyed.
class Prefs {
 public:
  // Reads the store file. A file that cannot be read gives defaults, logs one error line and is
  // kept aside so that it is never overwritten unseen; a key that holds something other than a
  // 32-bit integer reads as its default alone, with an error line naming it.
  explicit Prefs(std::filesystem::path file);
  // Writes what is still pending.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  // Stores the value and writes the file, at once or when the hold is released; inside a save
  // scope the file is written with the scope's other files.
  void SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Writes the file now; a no-op when nothing changed since the last write. When the write
  // fails, every value goes back to what the file holds and the result is false.
  bool Save();
  // Holds nest; releasing the last one writes what changed meanwhile.
  void Hold() { ++_holds; }
  void Release();
  // Every value as the file holds it, for when a save failed.
  void Reload();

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
