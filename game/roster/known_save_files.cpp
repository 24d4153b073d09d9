#include "game/roster/known_save_files.h"

#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "game/roster/horse_data.h"
#include "game/roster/owned_horses.h"

namespace furlong::roster {

const KnownSaveFiles::Known& KnownSaveFiles::Read(const std::filesystem::path& path) {
  auto [known, added] = _files.try_emplace(path.string());
  if (!added && Unchanged(path, known->second)) return known->second;
  engine::FileRead read = engine::ReadRegularFile(path);
  known->second = {std::move(read.bytes), read.missing, read.identity, _nextGeneration++};
  return known->second;
}

bool KnownSaveFiles::Unchanged(const std::filesystem::path& path, const Known& known) {
  const auto identity = engine::IdentityOf(path);
  return known.missing ? !identity : identity == known.identity;
}

void KnownSaveFiles::Write(const std::filesystem::path& path, std::string bytes) {
  const auto known = _files.find(path.string());
  if (known != _files.end() && known->second.bytes == bytes) return;
  const auto identity =
      engine::WriteFileAtomic(path, bytes) ? engine::IdentityOf(path) : std::nullopt;
  if (identity)
    _files.insert_or_assign(path.string(),
                            Known{std::move(bytes), false, *identity, _nextGeneration++});
  else
    Forget(path);
}

template <typename Record>
void KnownSaveFiles::WriteRecord(const std::filesystem::path& path, const Record& record,
                                 OpenMode mode) {
  if (mode == OpenMode::Create) {
    Write(path, SaveFileBytes(record, nullptr));
    return;
  }
  const Known& known = Read(path);
  if (known.missing) return;
  if (!known.bytes) {
    engine::LogError("Cannot update " + path.string() + ": it cannot be read");
    return;
  }
  Write(path, SaveFileBytes(record, &*known.bytes));
}

template void KnownSaveFiles::WriteRecord(const std::filesystem::path&, const HorseData&, OpenMode);
template void KnownSaveFiles::WriteRecord(const std::filesystem::path&, const OwnedHorses&,
                                          OpenMode);

}  // namespace furlong::roster
