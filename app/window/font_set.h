#pragma once

#include <filesystem>
#include <vector>

struct ImFont;

namespace app {

// One TrueType face loaded at a ladder of pixel sizes, so that text at any window size is
// drawn from glyphs rasterised close to the size it shows at.
class FontSet {
 public:
  // Loads into the current Dear ImGui context's atlas and builds it, keeping only the glyphs;
  // falls back to ImGui's own font (and logs) when the file cannot be read.
  explicit FontSet(const std::filesystem::path& file);

  // The font whose glyphs suit text of that many window pixels.
  ImFont* Pick(float pixelSize) const;

 private:
  struct SizedFont {
    float pixelSize;  // known before the atlas is built, unlike the font's own size
    ImFont* font;
  };
  std::vector<SizedFont> _fonts;  // ascending sizes
};

}  // namespace app
