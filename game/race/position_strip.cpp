/*
 * Works out once per update whether the strip shows and where its markers stand. LateUpdate finds
 * the player through the race manager, shows or hides the bar, and hands the markers their racers;
 * Place turns a racer's remaining metres into an anchor on the bar. No distance is kept between
 * updates, so the markers follow the carts directly.
 */
#include "game/race/position_strip.h"

#include <algorithm>

#include "engine/path.h"
#include "engine/render.h"
#include "engine/ui.h"

namespace furlong::race {

float PositionStrip::ShareOfStretch(float remainingMetres) {
  // 300 m to go gives 0, 75 m gives 1 - 0.25 = 0.75, and the line gives 1. The clamp parks horses
  // still short of the stretch at the left end and those past the line, whose metres are negative,
  // at the right.
  return 1 - std::clamp(remainingMetres / kStretchMetres, 0.0f, 1.0f);
}

void PositionStrip::LateUpdate() {
  const RaceManager* manager = race.get();
  const Racer* player = manager ? manager->racerPlayer.get() : nullptr;
  const bool running = player && player->raceStarted() && player->GetRacerPosition() == 0;
  const bool shown = running && RemainingMetres(*player) <= kStretchMetres;
  SetShown(bar, shown);
  if (!shown) return;
  for (size_t i = 0; i < markers.size(); ++i) {
    // Marker 3 takes racerAI[2]. Testing i == 0 first keeps i - 1 from wrapping round, and a
    // marker with no opponent gets null, which makes Place hide it.
    const Racer* racer = i == 0                            ? player
                         : i - 1 < manager->racerAI.size() ? manager->racerAI[i - 1].get()
                                                           : nullptr;
    Place(markers[i], racer);
  }
}

// The marker's pivot sits on its share of the bar, in its jockey's colour.
void PositionStrip::Place(const engine::Ref<engine::GameObject>& marker, const Racer* racer) const {
  if (!marker) return;
  SetShown(marker, racer != nullptr);
  if (!racer) return;
  if (auto* rect = marker->GetComponent<engine::UiRect>()) {
    const float share = ShareOfStretch(RemainingMetres(*racer));
    rect->layout.anchorMin.x = share;
    rect->layout.anchorMax.x = share;
  }
  const engine::Renderer* silks = racer->jockeySilks.get();
  auto* image = marker->GetComponent<engine::Image>();
  if (silks && image && !silks->sharedMaterials.empty() && silks->sharedMaterials.front())
    image->color = silks->sharedMaterials.front()->color;
}

float PositionStrip::RemainingMetres(const Racer& racer) const {
  const float position = racer.racerDollyCart ? racer.racerDollyCart->position : 0;
  // Reads race without a test: LateUpdate gets here only after finding the player through that
  // same manager.
  return race->raceDistance() - engine::kMetresPerPathUnit * position;
}

}  // namespace furlong::race
