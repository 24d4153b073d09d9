#include "engine/prefs.h"

#include "engine/detail/prefs_text.h"
#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

// The store holds a few dozen keys; a file far larger than that is not one we wrote.
constexpr size_t kLargestStore = 1u << 20;

}  // namespace

Prefs::Prefs(std::filesystem::path file) : _file(std::move(file)) {
  Load();
}

Prefs::~Prefs() {
  Save();
}

// A folder in the file's place is left alone: it may hold what someone keeps there.
void Prefs::Load() {
  const std::string name = "Preferences " + _file.string();
  if (DirectoryExists(_file)) {
    LogError(name +
             " is a folder, not a file; starting from defaults, and nothing can be saved "
             "until it is moved away");
    return;
  }
  if (!PathTaken(_file)) return;
  const auto bytes = ReadFileBytes(_file, kLargestStore);
  const detail::PrefsText text =
      bytes ? detail::ReadPrefsText(*bytes)
            : detail::PrefsText{{}, {}, "it cannot be read or is too large"};
  if (!text.failure.empty()) {
    LogError(name + " unreadable (" + text.failure + "); starting from defaults");
    KeepAside(_file);
    return;
  }
  for (const std::string& dropped : text.droppedKeys) LogError(name + ": " + dropped);
  _values = text.values;
}

void Prefs::Reload() {
  const auto bytes = ReadFileBytes(_file, kLargestStore);
  _values = bytes ? detail::ReadPrefsText(*bytes).values : detail::PrefValues{};
  _unsaved = false;
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) const {
  const auto found = _values.find(key);
  return found == _values.end() ? defaultValue : found->second;
}

void Prefs::SetInt(std::string_view key, int32_t value) {
  const auto found = _values.find(key);
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), value);
  Changed();
}

bool Prefs::HasKey(std::string_view key) const {
  return _values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
  const auto found = _values.find(key);
  if (found == _values.end()) return;
  _values.erase(found);
  Changed();
}

void Prefs::Changed() {
  _unsaved = true;
  if (_holds == 0) Save();
}

void Prefs::Release() {
  if (_holds > 0 && --_holds == 0) Save();
}

// The game goes on from what the disk holds, so a write that fails takes its changes back.
bool Prefs::Save() {
  if (!_unsaved) return true;
  if (!_file.parent_path().empty()) CreateDirectories(_file.parent_path());
  if (WriteFileAtomic(_file, detail::WritePrefsText(_values))) {
    _unsaved = false;
    return true;
  }
  Reload();
  return false;
}

}  // namespace engine
