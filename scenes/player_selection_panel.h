#pragma once

#include "engine/scene.h"
#include "engine/ui.h"
#include "game/frontend/player_selection.h"

namespace scenes {

// The jockey colour panel, built hidden: the preview jockey on the left, the palette from
// content on the right, the buy and race buttons below it. The opening button shows it. The
// caller gives the panel its loading overlay once that exists, since the overlay must lie
// above it.
furlong::frontend::PlayerSelection& BuildPlayerSelectionPanel(engine::Scene& scene,
                                                              engine::Button& openButton);

}  // namespace scenes
