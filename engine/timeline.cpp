/*
 * Advances playback and applies the clips in two ways. Evaluate sets what follows from the current
 * time, so it also works after a jump; RaiseCues fires one-off actions for the interval just
 * passed, which is why SetTime skips them. Play and Update call Evaluate first, so cue handlers
 * find the targets already placed.
 */
#include "engine/timeline.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {
namespace {

// How far into its span a clip is at `time`: 0 before, 1 after.
float Progress(double time, double start, double end) {
  const double span = end - start;
  // An empty span acts as a step at its start and must not reach the division below.
  if (span <= 0) return time >= start ? 1.0f : 0.0f;
  return static_cast<float>(std::clamp((time - start) / span, 0.0, 1.0));
}

bool Crossed(double cue, double before, double after, bool fromStart) {
  return (cue > before && cue <= after) || (fromStart && cue <= 0);
}

}  // namespace

void TimelineDirector::Play() {
  _time = 0;
  _playing = true;
  Evaluate();
  RaiseCues(0, 0, true);
  played.Invoke();
}

void TimelineDirector::Stop() {
  if (!_playing) return;
  // Cleared before the event is raised, so a handler that calls Stop returns at once and one that
  // calls Play keeps its new run.
  _playing = false;
  ScaleTime(false, 1);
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
  // Capping makes the last frame land exactly on the end: at 1.9 of 2 with a delta of 0.3 the time
  // becomes 2, so cues at 2 fire and later ones do not.
  _time = std::min(_time + delta, std::max(duration, 0.0));
  Evaluate();
  RaiseCues(before, _time, false);
  // A marker may have stopped or restarted playback; only a run still at its end stops here.
  if (_playing && _time >= duration) Stop();
}

void TimelineDirector::Evaluate() {
  for (const MoveClip& clip : moves)
    if (GameObject* target = clip.target.get())
      target->localPosition = Lerp(clip.from, clip.to, Progress(_time, clip.start, clip.end));
  for (const RotateClip& clip : rotations)
    if (GameObject* target = clip.target.get())
      target->localRotation = Slerp(clip.from, clip.to, Progress(_time, clip.start, clip.end));
  for (const ShowClip& clip : shows)
    if (GameObject* target = clip.target.get())
      target->SetActive(_time >= clip.start && _time < clip.end);
  bool inside = false;
  float scale = 1;
  // Where spans overlap, the clip latest in the list sets the scale.
  for (const TimeScaleClip& clip : timeScales)
    if (_time >= clip.start && _time < clip.end) {
      inside = true;
      scale = clip.scale;
    }
  // Requires playback, so jumping into a span while stopped does not take hold of the world's
  // clock.
  ScaleTime(inside && _playing, scale);
}

void TimelineDirector::RaiseCues(double before, double after, bool fromStart) {
  for (const AnimatorStateClip& clip : animatorStates)
    if (Animator* target = clip.target.get();
        target && Crossed(clip.start, before, after, fromStart))
      target->CrossFade(clip.state, clip.fade);
  for (const LabelTextClip& clip : texts)
    if (Crossed(clip.start, before, after, fromStart)) SetText(clip.target, clip.text);
  for (const TimelineMarker& marker : markers)
    if (marker.time > before && marker.time <= after) marker.reached.Invoke();
}

void TimelineDirector::ScaleTime(bool inside, float scale) {
  // A director that holds no scale leaves the clock alone; otherwise each idle evaluation would
  // reset a scale set elsewhere to 1.
  if (!inside && !_scaling) return;
  _scaling = inside;
  world().clock().timeScale = inside ? scale : 1;
}

}  // namespace engine
