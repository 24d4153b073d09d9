/*
 * Turns the state of buttons and sliders into the looks and colours to draw, without keeping any
 * state.
 */
#include "app/ui_look.h"

#include <algorithm>

namespace app {

ButtonLook LookOf(const engine::Button& button, const engine::UiVisit& visit,
                  const engine::UiPointer& pointer) {
  // Tested first, so a disabled button shows no hover or press.
  if (!button.interactable || !visit.interactable) return ButtonLook::Disabled;
  const bool over = pointer.hovered() == &button;
  // A button held while the pointer has moved off it falls through to Normal, and looks pressed
  // again when the pointer returns.
  if (over && pointer.pressed() == &button) return ButtonLook::Pressed;
  return over ? ButtonLook::Hover : ButtonLook::Normal;
}

engine::Color ButtonFill(const engine::ButtonColors& colors, ButtonLook look) {
  switch (look) {
    case ButtonLook::Normal:
      return colors.normal;
    case ButtonLook::Hover:
      return colors.hover;
    case ButtonLook::Pressed:
      return colors.pressed;
    case ButtonLook::Disabled:
      return colors.disabled;
  }
  return colors.normal;
}

float SliderFraction(const engine::Slider& slider) {
  return slider.FillShare();
}

engine::Color Multiply(engine::Color a, engine::Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

engine::Color Faded(engine::Color color, float alpha) {
  color.a *= alpha;
  return color;
}

}  // namespace app
