#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace engine {

class Animator;
class Label;

// A track of a timeline: moves its bound object's local position from `from` to `to` between
// two times, holding `from` before the span and `to` after it.
struct MoveClip {
  Ref<GameObject> target;
  double start = 0;
  double end = 0;
  Vec3 from;
  Vec3 to;
};

// Turns its bound object's local rotation from `from` to `to` over its span, as MoveClip moves.
struct RotateClip {
  Ref<GameObject> target;
  double start = 0;
  double end = 0;
  Quat from;
  Quat to;
};

// Shows its bound object during [start, end) and hides it outside.
struct ShowClip {
  Ref<GameObject> target;
  double start = 0;
  double end = 0;
};

// Cross-fades a character's animator to `state` when playback passes `start`.
struct AnimatorStateClip {
  Ref<Animator> target;
  double start = 0;
  std::string state;
  float fade = 0.1f;
};

// Puts `text` in a label when playback passes `start`.
struct LabelTextClip {
  Ref<Label> target;
  double start = 0;
  std::string text;
};

// Runs the world at `scale` during [start, end), and at 1 again once playback leaves the span
// or stops.
struct TimeScaleClip {
  double start = 0;
  double end = 0;
  float scale = 1;
};

// A point of a timeline whose event is raised when playback passes it.
struct TimelineMarker {
  double time = 0;
  Event<> reached;
};

// Plays a pre-authored sequence in game time, or in real time when asked, from 0 up to its
// duration: it moves the targets
// of its clips and raises its markers as playback passes them. Its object is what the sequence
// shows; playback advances only while that object is active. At the duration playback stops
// and holds the last frame. Animator-state and text clips act when playback passes their start,
// as markers do, those at 0 on Play.
//
//   call / frame           | time                          | markers raised
//   -----------------------+-------------------------------+-------------------------------
//   Play()                 | 0, playing                    | none; played is raised
//   frame while playing    | + its delta, up to duration   | those in (before, after]
//   frame reaching the end | duration, stopped             | as above, then stopped
//   SetTime(t)             | t clamped into [0, duration]  | none: the jumped span is skipped
//   Stop()                 | unchanged, stopped            | none; stopped is raised
class TimelineDirector : public Component {
 public:
  double duration = 0;
  // Plays on real time, so that a scene standing still at time scale 0 does not hold it.
  bool realTime = false;
  std::vector<MoveClip> moves;
  std::vector<RotateClip> rotations;
  std::vector<ShowClip> shows;
  std::vector<AnimatorStateClip> animatorStates;
  std::vector<LabelTextClip> texts;
  std::vector<TimeScaleClip> timeScales;
  std::vector<TimelineMarker> markers;
  Event<> played;
  Event<> stopped;

  // Starts from the beginning, even while it is already playing.
  void Play();
  // Ends playback where it is; does nothing when it is not playing.
  void Stop();
  bool playing() const { return _playing; }
  double time() const { return _time; }
  // Jumps to the time and places the clips' targets there.
  void SetTime(double time);

 protected:
  void Update() override;

 private:
  void Evaluate();
  // The cues whose time lies in (before, after], or at 0 when `fromStart`.
  void RaiseCues(double before, double after, bool fromStart);
  void ScaleTime(bool inside, float scale);

  double _time = 0;
  bool _playing = false;
  // Whether a time-scale clip holds the world's time scale now.
  bool _scaling = false;
};

}  // namespace engine
