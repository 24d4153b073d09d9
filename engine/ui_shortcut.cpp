/*
 * Polls an input button each frame and turns its press into a tap through a temporary UiPointer.
 */
#include "engine/ui_shortcut.h"

#include "engine/ui_input.h"
#include "engine/world.h"

namespace engine {

void ButtonShortcut::Update() {
  Button* target = button.get();
  if (!target || !world().input().GetButtonDown(inputButton)) return;
  UiPointer finger(world());
  finger.Click(*target);
}

}  // namespace engine
