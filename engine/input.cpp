/*
 * Keeps axis values and button states by name. Setters change them at once and raise edge flags,
 * which stay up until EndFrame clears them, so EndFrame has to run after the frame's readers.
 */
#include "engine/input.h"

#include <algorithm>

namespace engine {

void Input::SetAxis(std::string_view name, float value) {
  _axes.insert_or_assign(std::string(name), std::clamp(value, -1.0f, 1.0f));
}

float Input::GetAxisRaw(std::string_view name) const {
  const auto found = _axes.find(name);
  return found == _axes.end() ? 0.0f : found->second;
}

void Input::SetButton(std::string_view name, bool held) {
  auto [entry, inserted] = _buttons.try_emplace(std::string(name));
  ButtonState& button = entry->second;
  // Repeating the current state raises no edge, so a button set as held frame after frame reports
  // down once, and releasing a name never pressed reports no up.
  if (button.held == held) return;
  button.held = held;
  (held ? button.down : button.up) = true;
}

void Input::Tap(std::string_view name) {
  // On a button already held this call changes nothing, so the tap raises only up.
  SetButton(name, true);
  SetButton(name, false);
}

const Input::ButtonState* Input::FindButton(std::string_view name) const {
  const auto found = _buttons.find(name);
  return found == _buttons.end() ? nullptr : &found->second;
}

bool Input::GetButton(std::string_view name) const {
  const ButtonState* button = FindButton(name);
  return button && button->held;
}

bool Input::GetButtonDown(std::string_view name) const {
  const ButtonState* button = FindButton(name);
  return button && button->down;
}

bool Input::GetButtonUp(std::string_view name) const {
  const ButtonState* button = FindButton(name);
  return button && button->up;
}

void Input::EndFrame() {
  for (auto& [name, button] : _buttons) button.down = button.up = false;
}

}  // namespace engine
