#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/object.h"

namespace engine {

// The state and parameters of an animation state machine. Parameters are created by their first
// write; the drawing code reads the state and the blend, and cross-fades run on game time.
class Animator : public Component {
 public:
  void SetBool(std::string_view name, bool value);
  // False for a parameter never set.
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  // 0 for a parameter never set.
  float GetFloat(std::string_view name) const;

  // Makes `state` current, blending in from the previous state over `seconds` of game time
  // (at once for 0 or less).
  void CrossFade(std::string_view state, float seconds);
  // The state last cross-faded to; empty before the first.
  const std::string& currentState() const { return _current; }
  // The state being blended out; empty once the fade is complete.
  const std::string& fadingState() const { return _fading; }
  // How far the current state has blended in, 0 to 1.
  float fadeWeight() const;

 protected:
  void Update() override;

 private:
  std::map<std::string, bool, std::less<>> _bools;
  std::map<std::string, float, std::less<>> _floats;
  std::string _current;
  std::string _fading;
  float _fadeSeconds = 0;
  float _fadeElapsed = 0;
};

}  // namespace engine
