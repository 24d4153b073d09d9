#include "engine/animator.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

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

float Animator::GetFloat(std::string_view name) const {
  const auto found = _floats.find(name);
  return found == _floats.end() ? 0.0f : found->second;
}

void Animator::CrossFade(std::string_view state, float seconds) {
  // With no state before, there is nothing to blend from.
  _fading = seconds > 0 ? _current : std::string();
  _current = state;
  _fadeSeconds = seconds;
  _fadeElapsed = 0;
}

float Animator::fadeWeight() const {
  return _fading.empty() ? 1.0f : std::min(_fadeElapsed / _fadeSeconds, 1.0f);
}

void Animator::Update() {
  if (_fading.empty()) return;
  _fadeElapsed += static_cast<float>(world().clock().deltaTime);
  if (_fadeElapsed >= _fadeSeconds) _fading.clear();
}

}  // namespace engine
