#pragma once

#include "app/canvas_view.h"
#include "app/race_view.h"

struct ImDrawList;

namespace app {

// Draws the race: sky and far hills down to the horizon, the turf, the going with its verges,
// the rails and poles, and the horses with their jockeys, the player's marked.
void PaintRace(ImDrawList& draw, const RaceView& race, const CanvasView& view);

}  // namespace app
