#pragma once

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/race/racer.h"

namespace furlong::race {

// The gallop of the player's horse: a looping clip on the racer's audio source that starts
// with the race, grows louder and quicker with the horse's speed and stops when it stands.
class HoofBeats : public engine::Component {
 public:
  // The cart speed at which the hooves sound loudest and quickest.
  static constexpr float kFullSpeed = 0.16f;
  static constexpr float kSlowestPitch = 0.7f;
  static constexpr float kQuickestPitch = 1.4f;

  engine::Ref<Racer> racer;
  engine::Ref<engine::AudioSource> source;

 protected:
  void Update() override;
};

}  // namespace furlong::race
