#pragma once

#include <optional>
#include <vector>

#include "engine/animator.h"
#include "engine/event.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"

namespace furlong::stable {
class TimelineManager;
}

namespace furlong::freeroam {

class TimelineHandler;

// On a cut-scene's object: its cameras and characters are handed to it while it is shown,
// and the skip button follows SkipAble.
class TimelineEvents : public engine::Component {
 public:
  bool SkipAble = false;
  engine::Ref<engine::GameObject> Cameras;
  std::vector<engine::Ref<TimelineHandler>> OtherCharacters;
  engine::Event<> OnTimelineStart;
  engine::Event<> OnTimelineEnd;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Shows the cameras, hands the characters over and sets the skip button, or undoes it all.
  void Turn(bool on);
};

// Holds a character while no cut-scene plays and lends it to one: the cut-scene gets the
// figure off its parent with no animator controller and no ground alignment, and gets it back.
class TimelineHandler : public engine::Component {
 public:
  engine::Ref<engine::Animator> m_Character;

  void IsTimeLine(bool timeline);

 protected:
  void LateUpdate() override;

 private:
  void TakeParts();
  // A scene without a cut-scene manager plays none.
  bool CutscenePlaying() const;

  std::optional<engine::Animator::Controller> _savedController;
  engine::Ref<engine::FootPlacement> _groundAlignment;
  engine::Ref<stable::TimelineManager> _manager;
  bool isInit = false;
};

}  // namespace furlong::freeroam
