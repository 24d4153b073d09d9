/*
 * Plays named animation states by swinging bones on sine waves, raising timed events and producing
 * forward movement. Parameters stored by name feed the playback rate, swing weight and root speed.
 * An animator joins the world's animation pass when enabled and leaves it when disabled; the pass
 * calls Animate, which advances the clocks before posing, then raises events, moves the object,
 * updates behaviours and lastly checks for the exit state.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/world.h"

namespace engine {

// Interpolates linearly between points, which must be in ascending x, and holds the end values
// outside them. With (0,0), (1,2), (3,6), a value of 2 falls halfway along the second segment and
// gives 4.
float RootSpeedCurve::At(float value) const {
  if (points.empty()) return 0;
  if (value <= points.front().x) return points.front().y;
  for (size_t i = 1; i < points.size(); ++i) {
    if (value > points[i].x) continue;
    const Vec2 a = points[i - 1], b = points[i];
    return LerpFloat(a.y, b.y, (value - a.x) / (b.x - a.x));
  }
  return points.back().y;
}

void Animator::SetBool(std::string_view name, bool value) {
  _bools.insert_or_assign(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
  const auto found = _bools.find(name);
  return found != _bools.end() && found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
  _floats.insert_or_assign(std::string(name), value);
}

// Eases the stored value towards the target, keeping a velocity per name between calls, so it has
// to be called repeatedly to arrive. A zero or negative time writes the target at once.
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  if (dampTime <= 0 || deltaTime <= 0) {
    SetFloat(name, value);
    return;
  }
  float& velocity = _dampVelocities[std::string(name)];
  SetFloat(name, SmoothDamp(GetFloat(name), value, velocity, dampTime, deltaTime));
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = _floats.find(name);
  return found == _floats.end() ? 0.0f : found->second;
}

void Animator::AddState(AnimationState state) {
  std::erase_if(_states, [&](const AnimationState& s) { return s.name == state.name; });
  _states.push_back(std::move(state));
}

const AnimationState* Animator::FindState(std::string_view name) const {
  for (const auto& state : _states)
    if (state.name == name) return &state;
  return nullptr;
}

// Leaves the current state's name and clocks alone, so after SetController a state of that name
// carries on where it was, without enter or exit callbacks.
Animator::Controller Animator::TakeController() {
  _hasController = false;
  return {std::exchange(_states, {})};
}

void Animator::SetController(Controller controller) {
  _states = std::move(controller.states);
  _hasController = true;
}

void Animator::CrossFade(std::string_view state, float seconds) {
  // With no state before, there is nothing to blend from.
  _fading = seconds > 0 ? _current : std::string();
  _fadeSeconds = seconds;
  _fadeElapsed = 0;
  // Must come after the fade is set up, because it overwrites the current name that the fade
  // starts from.
  EnterState(std::string(state));
}

// Exit callbacks still see the old name and time; enter callbacks see the new name with the clocks
// at zero. Entering the current state again restarts it.
void Animator::EnterState(const std::string& name) {
  if (const AnimationState* left = FindState(_current))
    for (const auto& behaviour : left->behaviours) behaviour->OnStateExit(*this);
  _current = name;
  _stateTime = 0;
  _cycle = 0;
  if (const AnimationState* entered = FindState(_current))
    for (const auto& behaviour : entered->behaviours) behaviour->OnStateEnter(*this);
}

// A fade name is set only for a positive duration, so the division never meets zero. 0.1 s into a
// 0.25 s fade gives 0.4.
float Animator::fadeWeight() const {
  return _fading.empty() ? 1.0f : std::min(_fadeElapsed / _fadeSeconds, 1.0f);
}

void Animator::OnEnable() {
  world().animation().Add(*this);
}

void Animator::OnDisable() {
  world().animation().Remove(*this);
}

void Animator::Animate(float deltaTime) {
  if (!_fading.empty()) {
    _fadeElapsed += deltaTime;
    if (_fadeElapsed >= _fadeSeconds) _fading.clear();
  }
  // Cleared before the early return so that no movement lingers from an earlier pass.
  _deltaPosition = {};
  const AnimationState* state = FindState(_current);
  if (!state) return;
  const float before = _stateTime;
  _stateTime += deltaTime;
  const float rate =
      state->speedParameter.empty() ? 1 : 1 + GetFloat(state->speedParameter) * state->speedPerUnit;
  // Counts plays, not seconds: 0.5 s of a 2 s state at rate 1 adds 0.25. The rate scales only
  // this, while events and the exit use unscaled state time.
  _cycle += deltaTime * rate / std::max(state->length, 0.001f);
  PoseBones(*state, _cycle);
  RaiseEvents(*state, before, _stateTime);
  if (state->rootSpeed.points.size() > 0) {
    const float speed = state->rootSpeed.At(GetFloat(state->rootSpeed.parameter));
    _deltaPosition = gameObject().Forward() * (speed * deltaTime);
  }
  if (onAnimatorMove)
    onAnimatorMove(_deltaPosition);
  else if (applyRootMotion)
    gameObject().SetWorldPosition(gameObject().WorldPosition() + _deltaPosition);
  for (const auto& behaviour : state->behaviours) behaviour->OnStateUpdate(*this);
  // A callback that has already changed state has reset the time to zero, so a state with a
  // positive length does not override that change here.
  if (!state->exitState.empty() && _stateTime >= state->length)
    CrossFade(state->exitState, state->exitFade);
}

void Animator::PoseBones(const AnimationState& state, float cycle) {
  const float weight = state.weightParameter.empty()
                           ? 1.0f
                           : std::clamp(GetFloat(state.weightParameter), 0.0f, 1.0f);
  for (const BoneSwing& swing : state.bones) {
    GameObject* bone = gameObject().FindChild(swing.bone);
    if (!bone) continue;
    // Stores the rest pose only the first time a bone name is met; later swings start from it
    // instead of piling up on the last pose.
    const auto [rotation, firstRotation] =
        _restRotations.try_emplace(swing.bone, bone->localRotation);
    const auto [position, firstPosition] =
        _restPositions.try_emplace(swing.bone, bone->localPosition);
    // With phase 0 and full weight, cycle 0.25 gives the full amplitude one way and 0.75 the
    // other.
    const float wave = std::sin(2 * kPi * (swing.phase + cycle)) * weight;
    bone->localRotation =
        rotation->second * Quat::AxisAngle(swing.axis, swing.amplitudeDegrees * wave * kDegToRad);
    bone->localPosition = position->second + Vec3{0, swing.bob * wave, 0};
  }
}

void Animator::RaiseEvents(const AnimationState& state, float before, float after) {
  for (const AnimationEvent& event : state.events) {
    // The start is excluded and the end included, so an event on a frame boundary fires once, not
    // twice.
    if (event.time <= before || event.time > after) continue;
    if (onEvent) onEvent(event.function);
    // Copied: a receiver may add or remove components.
    const auto components = gameObject().components();
    for (const auto& component : components)
      if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get()))
        receiver->OnAnimationEvent(event.function);
  }
}

void AnimationPass::Remove(Animator& animator) {
  std::erase_if(_animators, [&](const Ref<Animator>& a) { return !a || a.get() == &animator; });
}

void AnimationPass::Run(float deltaTime) {
  // An animator callback may enable others; those join from the next pass.
  const size_t count = _animators.size();
  // The second bound is needed because a callback may disable animators and shrink the list.
  for (size_t i = 0; i < count && i < _animators.size(); ++i)
    if (Animator* animator = _animators[i].get(); animator && animator->isActiveAndEnabled())
      animator->Animate(deltaTime);
}

}  // namespace engine
