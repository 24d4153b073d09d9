#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/image.h"
#include "engine/render.h"
#include "engine/world.h"
#include "game/services/promo/in_house.h"

namespace furlong::services {

// Where the in-house units keep their files in the data folder, and their pictures.
class Utils {
 public:
  // dataFolder / (kind + "_MoreApps.json").
  static std::filesystem::path GetSettingsFilePath(const std::filesystem::path& dataFolder,
                                                   InHouse kind);
  // dataFolder / (kind + "Image" + id + ".png"); nothing unless id is package-id text, so no
  // file name built from a download can leave the folder.
  static std::optional<std::filesystem::path> GetImagePath(const std::filesystem::path& dataFolder,
                                                           InHouse kind, std::string_view id);
  // The decoded picture of an existing, valid PNG file; nothing otherwise.
  static std::optional<engine::ImageData> LoadPNG(const std::filesystem::path& path);
  // Registers the picture as the texture `name` and returns the name. The texture holds the
  // picture's pixels, and its average colour for drawing that shows no picture.
  static std::string SpriteFromTex2d(engine::TextureLibrary& textures, std::string name,
                                     const engine::ImageData& picture);
  // The texture of the stored picture of that app for that kind; nothing when it is missing.
  static std::optional<std::string> GetPromoSprite(engine::World& world, InHouse kind,
                                                   std::string_view id);
};

}  // namespace furlong::services
