/*
 * Loads the jockey palette from JSON and can reduce it to its bare colours. Both steps keep the
 * file's order, because a colour is known elsewhere by its index.
 */
#include "game/frontend/jockey_colors.h"

#include "game/content_json.h"

namespace furlong::frontend {
namespace {

JockeyColor ReadColor(const ContentEntry& entry) {
  entry.Expect({"name", "color", "price"});
  return {entry.Member("name").Text(), entry.Member("color").Colour(),
          entry.Member("price").Whole()};
}

}  // namespace

std::vector<JockeyColor> LoadJockeyColors(const std::filesystem::path& contentFolder) {
  const ContentFile file(contentFolder / "jockey_colors.json");
  const ContentEntry root = file.Root();
  root.Expect({"colors"});
  return root.Member("colors").Elements(ReadColor, 1);
}

std::vector<engine::Color> Palette(const std::vector<JockeyColor>& colors) {
  std::vector<engine::Color> palette;
  palette.reserve(colors.size());
  // Duplicates stay in: dropping one would shift every later index away from its entry's name and
  // price.
  for (const JockeyColor& entry : colors) palette.push_back(entry.color);
  return palette;
}

}  // namespace furlong::frontend
