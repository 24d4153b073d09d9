/*
 * Copies the material's colour to the silk images each frame, skipping unset references.
 */
#include "game/frontend/player_selection_preview.h"

namespace furlong::frontend {

void JockeyPreview::LateUpdate() {
  if (!material) return;
  for (const auto& image : silks)
    if (image) image->color = material->color;
}

}  // namespace furlong::frontend
