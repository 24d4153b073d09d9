#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace furlong::freeroam {

class Activity;

// What the result panels lead to: the complete panel's next button pays the reward and moves
// the levels on, the failed panel's retry button starts the activity again from its spot.
class MissionFlow : public engine::Component {
 public:
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> retryButton;

  // Pays the current activity's Cash into "cash" once, unlocks the next level, writes
  // "Activity" and "Level" to it, shows the next activity and gives the controls back. Nothing
  // while the complete panel is not shown.
  void Next();
  // Hides the failed panel, puts the player back on the activity's spot and starts it again.
  void Retry();

 protected:
  void Start() override;
};

// The HUD card of the current activity: its title and objective, or, with none running, that
// the meadow is free to roam. It steps aside while the game holds the focus.
class MissionCard : public engine::Component {
 public:
  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Label> objectiveText;
  std::string noneTitle;
  std::string noneObjective;

 protected:
  void LateUpdate() override;

 private:
  engine::Ref<Activity> _shown;
  bool _shownNone = false;
};

}  // namespace furlong::freeroam
