/*
 * Switches each rail's collider on or off by the horse's distance from that rail.
 */
#include "game/race/rail_guards.h"

namespace furlong::race {

void RailGuards::Refresh() {
  if (!horse) return;
  const float lane = horse->localPosition.x;
  // The inside rail lies at -railOffset and the outside one at +railOffset.
  if (inside) inside->SetEnabled(lane + railOffset < reach);
  if (outside) outside->SetEnabled(railOffset - lane < reach);
}

}  // namespace furlong::race
