#pragma once

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/timeline.h"
#include "engine/ui.h"

namespace furlong::stable {

// The scene's cut-scene player: plays the director it is handed and owns the shared skip
// button. The first manager created keeps the instance while it lives.
class TimelineManager : public engine::Component {
 public:
  static TimelineManager* Instance() { return _instance.Get(); }

  engine::Ref<engine::Button> SkipButton;

  // The cut-scene played last; none before the first.
  engine::TimelineDirector* playableDirector() const { return _playableDirector.get(); }
  bool IsTimelinePlaying() const { return _isTimelinePlaying; }

  // Remembers the director, shows its object, plays it from the start and points the skip
  // button at it.
  void PlayFromTimelines(engine::TimelineDirector& m_Director);
  // Jumps the cut-scene played last to a tenth of a second before its end, so that it ends as
  // if it had played through. Nothing was played: nothing to move.
  void SkipCutscene();
  void SkipButtonHandler(bool skiable);
  // For scene events: records whether a cut-scene runs and shows or hides the last one.
  void isTimeLine(bool status);

 protected:
  void Awake() override { _instance.Claim(this); }
  void Start() override;

 private:
  static constexpr double kSkipLeadSeconds = 0.1;

  void BindSkipButton();

  static inline thread_local engine::FirstInstance<TimelineManager> _instance;
  engine::Ref<engine::TimelineDirector> _playableDirector;
  bool _isTimelinePlaying = false;
};

}  // namespace furlong::stable
