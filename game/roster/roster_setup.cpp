/*
 * Loads the scene's settings, coats and names and hands them to the manager and the texture
 * library. All loads finish before the first assignment, so a content fault leaves both as they
 * were.
 */
#include "game/roster/roster_setup.h"

#include "game/roster/roster_content.h"

namespace furlong::roster {

void SetUpHorsesDataManager(HorsesDataManager& manager, const std::filesystem::path& contentFolder,
                            std::string_view sceneName, engine::TextureLibrary& textures) {
  const RosterSettings settings = LoadRosterSettings(contentFolder, sceneName);
  const auto coats = LoadCoats(contentFolder);
  manager.horseNames = LoadHorseNames(contentFolder);
  manager.horseColours = ColoursOf(coats);
  manager.maxHorsesInStore = settings.maxHorsesInStore;
  manager.maxStudsForBreeding = settings.maxStudsForBreeding;
  RegisterCoats(coats, textures);
}

}  // namespace furlong::roster
