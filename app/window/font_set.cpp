#include "app/window/font_set.h"

#include <imgui.h>

#include <array>
#include <optional>
#include <string>

#include "engine/files.h"
#include "engine/log.h"

namespace app {
namespace {

constexpr std::array<float, 8> kSizes{13, 17, 22, 28, 36, 46, 60, 78};
// A font a little smaller than asked for may be scaled up before a larger one is used.
constexpr float kLargestUpscale = 1.1f;
// Latin with its supplement, general punctuation (dashes, quotes) and the euro sign.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x20AC, 0x20AC, 0};

}  // namespace

FontSet::FontSet(const std::filesystem::path& file) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // The atlas is as tall as its glyphs need, not the next power of two: less memory to hold.
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  // One copy of the face serves every size, and it is let go once the glyphs are rasterised.
  std::optional<std::string> face = engine::ReadFileBytes(file);
  if (face && !face->empty()) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    // Each size is rasterised for itself, so oversampling would only grow the atlas.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    for (const float size : kSizes)
      if (ImFont* font = atlas.AddFontFromMemoryTTF(face->data(), static_cast<int>(face->size()),
                                                    size, &config, kGlyphRanges))
        _fonts.push_back({size, font});
  }
  if (_fonts.empty()) {
    engine::LogError("Cannot load the font " + file.string() + "; using the built-in one");
    _fonts.push_back({13, atlas.AddFontDefault()});
  }
  atlas.Build();
  atlas.ClearInputData();
  ImGui::GetIO().FontDefault = Pick(16);
}

ImFont* FontSet::Pick(float pixelSize) const {
  for (const SizedFont& sized : _fonts)
    if (sized.pixelSize * kLargestUpscale >= pixelSize) return sized.font;
  return _fonts.back().font;
}

}  // namespace app
