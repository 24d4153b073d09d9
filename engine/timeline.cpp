#include "engine/timeline.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

void TimelineDirector::Play() {
  _time = 0;
  _playing = true;
  Evaluate();
  played.Invoke();
}

void TimelineDirector::Stop() {
  if (!_playing) return;
  _playing = false;
  stopped.Invoke();
}

void TimelineDirector::SetTime(double time) {
  _time = std::clamp(time, 0.0, std::max(duration, 0.0));
  Evaluate();
}

void TimelineDirector::Update() {
  if (!_playing) return;
  const double before = _time;
  const Clock& clock = world().clock();
  const double delta = realTime ? clock.unscaledDeltaTime : clock.deltaTime;
  _time = std::min(_time + delta, std::max(duration, 0.0));
  Evaluate();
  for (const TimelineMarker& marker : markers)
    if (marker.time > before && marker.time <= _time) marker.reached.Invoke();
  // A marker may have stopped or restarted playback; only a run still at its end stops here.
  if (_playing && _time >= duration) Stop();
}

void TimelineDirector::Evaluate() const {
  for (const MoveClip& clip : moves) {
    GameObject* target = clip.target.get();
    if (!target) continue;
    const double span = clip.end - clip.start;
    const double progress = span > 0 ? std::clamp((_time - clip.start) / span, 0.0, 1.0)
                                     : (_time >= clip.start ? 1.0 : 0.0);
    target->localPosition = Lerp(clip.from, clip.to, static_cast<float>(progress));
  }
}

}  // namespace engine
