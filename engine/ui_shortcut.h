#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace engine {

// A key for a button: when the named input button goes down, the button is clicked as a tap
// on it would be, so it reaches only a button that a finger could reach.
class ButtonShortcut : public Component {
 public:
  std::string inputButton;
  Ref<Button> button;

 protected:
  void Update() override;
};

}  // namespace engine
