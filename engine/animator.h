#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Animator;

// A bone of a procedural clip: the child object `bone` swings about `axis` by
// amplitudeDegrees × sin(2π (phase + cycle)), scaled by the clip's weight parameter.
struct BoneSwing {
  std::string bone;
  Vec3 axis{1, 0, 0};
  float amplitudeDegrees = 0;
  float phase = 0;  // in cycles
  // Added to the bone's rest height, metres at full weight, with the same swing.
  float bob = 0;
};

// Forward root speed in metres per second as a piecewise-linear function of a float parameter.
struct RootSpeedCurve {
  std::string parameter;
  std::vector<Vec2> points;  // (parameter value, speed), ascending values
  float At(float value) const;
};

// Called when a state is entered, every animation pass while it is current, and when left.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

// An animation event: `function` is raised once a pass crosses `time` seconds into the state.
struct AnimationEvent {
  float time = 0;
  std::string function;
};

// A component on an animator's object that hears the animator's events by function name.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const std::string& function) = 0;
};

struct AnimationState {
  std::string name;
  // Seconds of one cycle; a state with an exit moves on after one cycle.
  float length = 1;
  // Empty: the state loops.
  std::string exitState;
  float exitFade = 0.1f;
  // The cycle runs this much faster per unit of the parameter (empty: fixed rate).
  std::string speedParameter;
  float speedPerUnit = 0;
  // Swing weight from this float parameter (empty: full weight).
  std::string weightParameter;
  std::vector<BoneSwing> bones;
  RootSpeedCurve rootSpeed;
  std::vector<AnimationEvent> events;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

// The state and parameters of an animation state machine. Parameters are created by their first
// write; the drawing code reads the state and the blend, and cross-fades run on game time. The
// world runs every animator in its own pass after the per-frame callbacks: it advances the
// state, poses the bones, raises events and hands the frame's root motion to `onAnimatorMove`.
class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value);
  // False for a parameter never set.
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  // Moves the parameter toward `value`, reaching it in about dampTime seconds.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  // 0 for a parameter never set.
  float GetFloat(std::string_view name) const;

  void AddState(AnimationState state);
  const AnimationState* FindState(std::string_view name) const;

  // The state machine, taken off while a cut-scene drives the figure: without one the animator
  // keeps its current state's name but poses, moves and raises nothing.
  struct Controller {
    std::vector<AnimationState> states;
  };
  Controller TakeController();
  // Puts a state machine back, replacing any the animator holds.
  void SetController(Controller controller);
  bool hasController() const { return _hasController; }

  // Makes `state` current, blending in from the previous state over `seconds` of game time
  // (at once for 0 or less).
  void CrossFade(std::string_view state, float seconds);
  // The state last cross-faded to; empty before the first.
  const std::string& currentState() const { return _current; }
  // The state being blended out; empty once the fade is complete.
  const std::string& fadingState() const { return _fading; }
  // How far the current state has blended in, 0 to 1.
  float fadeWeight() const;
  // Seconds spent in the current state.
  float stateTime() const { return _stateTime; }

  // Each pass gives the frame's world-space move to onAnimatorMove; without one, root motion
  // on applies it to the object.
  bool applyRootMotion = true;
  std::function<void(Vec3 deltaPosition)> onAnimatorMove;
  // Events go to onEvent, then to every AnimationEventReceiver on the animator's object.
  std::function<void(const std::string& function)> onEvent;
  // The last pass's root move.
  Vec3 deltaPosition() const { return _deltaPosition; }

  // The animation pass; the world calls it once a frame.
  void Animate(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnterState(const std::string& name);
  void PoseBones(const AnimationState& state, float cycle);
  void RaiseEvents(const AnimationState& state, float before, float after);

  std::map<std::string, bool, std::less<>> _bools;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, float, std::less<>> _dampVelocities;
  std::vector<AnimationState> _states;
  bool _hasController = true;
  std::map<std::string, Quat, std::less<>> _restRotations;
  std::map<std::string, Vec3, std::less<>> _restPositions;
  std::string _current;
  std::string _fading;
  float _fadeSeconds = 0;
  float _fadeElapsed = 0;
  float _stateTime = 0;
  float _cycle = 0;
  Vec3 _deltaPosition;
};

// The animators of a world, run after the per-frame callbacks.
class AnimationPass {
 public:
  void Add(Animator& animator) { _animators.emplace_back(&animator); }
  void Remove(Animator& animator);
  void Run(float deltaTime);

 private:
  std::vector<Ref<Animator>> _animators;
};

}  // namespace engine
