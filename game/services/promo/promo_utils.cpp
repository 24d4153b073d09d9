/*
 * Builds the paths of the in-house units' stored files and turns a stored picture into a
 * registered texture. GetPromoSprite runs the whole chain of GetImagePath, LoadPNG and
 * SpriteFromTex2d, and gives nothing as soon as the path or the picture is missing.
 */
#include "game/services/promo/promo_utils.h"

#include <cstdint>
#include <memory>

#include "engine/files.h"
#include "game/services/promo/package_id.h"

namespace furlong::services {
namespace {

engine::Color AverageColour(const engine::ImageData& picture) {
  // Four bytes make one pixel, and an empty picture returns early so that channel never divides by
  // zero.
  const size_t pixels = picture.pixels.size() / 4;
  if (pixels == 0) return {};
  uint64_t sums[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < pixels * 4; ++i) sums[i % 4] += picture.pixels[i];
  const auto channel = [pixels](uint64_t sum) {
    // Two pixels with red bytes 255 and 0 sum to 255; divided by 2 pixels and by 255 that gives
    // 0.5.
    return static_cast<float>(static_cast<double>(sum) / static_cast<double>(pixels) / 255.0);
  };
  return {channel(sums[0]), channel(sums[1]), channel(sums[2]), channel(sums[3])};
}

}  // namespace

std::filesystem::path Utils::GetSettingsFilePath(const std::filesystem::path& dataFolder,
                                                 InHouse kind) {
  return dataFolder / (std::string(InHouseName(kind)) + "_MoreApps.json");
}

std::optional<std::filesystem::path> Utils::GetImagePath(const std::filesystem::path& dataFolder,
                                                         InHouse kind, std::string_view id) {
  // The check must come before the id is joined to the path, since it refuses separators and "..".
  if (!IsPackageId(id)) return std::nullopt;
  return dataFolder / (std::string(InHouseName(kind)) + "Image" + std::string(id) + ".png");
}

std::optional<engine::ImageData> Utils::LoadPNG(const std::filesystem::path& path) {
  if (!engine::FileExists(path)) return std::nullopt;
  const auto bytes = engine::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  auto decoded = engine::DecodePng(*bytes);
  if (!decoded.ok()) return std::nullopt;
  return std::move(decoded.image);
}

std::string Utils::SpriteFromTex2d(engine::TextureLibrary& textures, std::string name,
                                   const engine::ImageData& picture) {
  // The name is passed without a move because it is returned below, and the texture shares
  // ownership of its own copy of the picture.
  textures.Add(name, engine::TextureInfo{AverageColour(picture), engine::TextureInfo{}.shade,
                                         std::make_shared<const engine::ImageData>(picture)});
  return name;
}

std::optional<std::string> Utils::GetPromoSprite(engine::World& world, InHouse kind,
                                                 std::string_view id) {
  const auto path = GetImagePath(world.dataFolder(), kind, id);
  if (!path) return std::nullopt;
  const auto picture = LoadPNG(*path);
  if (!picture) return std::nullopt;
  // The file name contains the kind, so one app shown by two kinds gets two textures, such as
  // "promo/BigImagecom.a.b.png" and "promo/IconImagecom.a.b.png".
  return SpriteFromTex2d(world.textures(), "promo/" + path->filename().string(), *picture);
}

}  // namespace furlong::services
