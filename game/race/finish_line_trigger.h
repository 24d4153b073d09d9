#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/ref.h"

namespace furlong::race {

class RaceManager;

// The finish line's trigger volume: counts the tagged racers as they cross and gives each its
// place, then has the race controller fill the leaderboard.
class FinishLineTrigger : public engine::Component {
 public:
  engine::Ref<RaceManager> raceManager;
  std::vector<std::string> TriggerTags{"Player"};
  engine::Event<> OnTriggerEnterEvent;
  engine::Event<> OnTriggerExitEvent;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool Counts(const engine::Collider& other) const;
};

}  // namespace furlong::race
