#pragma once

#include <filesystem>
#include <vector>

struct ImFont;

namespace app {

// One TrueType face loaded at a ladder of pixel sizes, so that text at any window size is
// drawn from glyphs rasterised close to the size it shows at.
class FontSet {
 public:
  // Loads into the current Dear ImGui context's atlas; falls back to ImGui's own font (and
  // logs) when the file cannot be read.
  explicit FontSet(const std::filesystem::path& file);

  // The font whose glyphs suit text of that many window pixels.
  ImFont* Pick(float pixelSize) const;

 private:
  std::vector<ImFont*> _fonts;  // ascending sizes
};

}  // namespace app
