#include "engine/prefs.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

std::string Serialize(const std::map<std::string, int32_t, std::less<>>& values) {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values) json[key] = value;
  return json.dump(1) + "\n";
}

// A damaged store is kept beside the new one for a person to inspect.
void MoveAside(const std::filesystem::path& file) {
  std::error_code ec;
  const auto aside = file.string() + ".unreadable";
  std::filesystem::rename(file, aside, ec);
  if (ec) LogError("Cannot move " + file.string() + " aside: " + ec.message());
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : _file(std::move(file)) {
  Load();
}

Prefs::~Prefs() {
  Save();
}

void Prefs::Load() {
  const auto bytes = ReadFileBytes(_file);
  if (!bytes) return;
  try {
    const auto json = nlohmann::json::parse(*bytes);
    if (!json.is_object()) throw std::runtime_error("not an object");
    std::map<std::string, int32_t, std::less<>> values;
    for (const auto& [key, value] : json.items()) {
      if (!value.is_number_integer()) throw std::runtime_error("'" + key + "' is not an integer");
      values[key] = value.get<int32_t>();
    }
    _values = std::move(values);
  } catch (const std::exception& error) {
    LogError("Preferences " + _file.string() + " unreadable (" + error.what() +
             "); starting from defaults");
    MoveAside(_file);
  }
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

// A write that fails stays pending, so the next one tries again.
void Prefs::Save() {
  if (!_unsaved) return;
  if (!_file.parent_path().empty()) CreateDirectories(_file.parent_path());
  _unsaved = !WriteFileAtomic(_file, Serialize(_values));
}

}  // namespace engine
