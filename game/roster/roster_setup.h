#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render.h"
#include "game/roster/horses_data_manager.h"

namespace furlong::roster {

// Gives a scene's roster manager its name and coat tables and that scene's market and stud
// counts, and makes the coats drawable. Content faults throw, naming the file and the entry.
void SetUpHorsesDataManager(HorsesDataManager& manager, const std::filesystem::path& contentFolder,
                            std::string_view sceneName, engine::TextureLibrary& textures);

}  // namespace furlong::roster
