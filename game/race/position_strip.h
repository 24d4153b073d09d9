#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "game/race/race_manager.h"

namespace furlong::race {

// The run-in strip: over the last stretch of a race it shows where every horse is between the
// stretch's start on the left and the line on the right, so the leaders can be found when the
// camera has lost them. Markers ride on the strip's bar: marker 0 is the player's, marker i + 1
// is opponent i's, each in its jockey's colour. The strip goes at the player's crossing.
class PositionStrip : public engine::Component {
 public:
  static constexpr float kStretchMetres = 300;

  engine::Ref<RaceManager> race;
  engine::Ref<engine::GameObject> bar;
  std::vector<engine::Ref<engine::GameObject>> markers;

  // How far along the stretch a horse with that many metres to go stands, 0 to 1.
  static float ShareOfStretch(float remainingMetres);

 protected:
  void LateUpdate() override;

 private:
  void Place(const engine::Ref<engine::GameObject>& marker, const Racer* racer) const;
  float RemainingMetres(const Racer& racer) const;
};

}  // namespace furlong::race
