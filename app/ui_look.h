#pragma once

#include "engine/ui.h"
#include "engine/ui_input.h"

namespace app {

enum class ButtonLook { Normal, Hover, Pressed, Disabled };

// How a button shows now: disabled when it or a group above it is not interactable, pressed
// while the pointer holds it and is over it, hover while the pointer is over it.
ButtonLook LookOf(const engine::Button& button, const engine::UiVisit& visit,
                  const engine::UiPointer& pointer);
engine::Color ButtonFill(const engine::ButtonColors& colors, ButtonLook look);

// How much of the slider's track is filled, 0 to 1.
float SliderFraction(const engine::Slider& slider);

engine::Color Multiply(engine::Color a, engine::Color b);
// The colour with its opacity multiplied by alpha (a group's fade).
engine::Color Faded(engine::Color color, float alpha);

}  // namespace app
