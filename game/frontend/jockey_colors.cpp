#include "game/frontend/jockey_colors.h"

#include <limits>

#include "game/content_json.h"

namespace furlong::frontend {

std::vector<JockeyColor> LoadJockeyColors(const std::filesystem::path& contentFolder) {
  const auto file = contentFolder / "jockey_colors.json";
  const nlohmann::json json = ReadContentObject(file);
  const ContentEntry root(file, json, "");
  root.Expect({"colors"});
  const size_t count = root.List("colors", 1, std::numeric_limits<size_t>::max()).size();
  std::vector<JockeyColor> colors;
  for (size_t i = 0; i < count; ++i) {
    const ContentEntry entry = root.Element("colors", i);
    entry.Expect({"name", "color", "price"});
    colors.push_back({entry.Text("name"), entry.Colour("color"), entry.Whole("price")});
  }
  return colors;
}

std::vector<engine::Color> Palette(const std::vector<JockeyColor>& colors) {
  std::vector<engine::Color> palette;
  palette.reserve(colors.size());
  for (const JockeyColor& entry : colors) palette.push_back(entry.color);
  return palette;
}

}  // namespace furlong::frontend
