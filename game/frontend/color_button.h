#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace furlong::frontend {

// One colour of the jockey colour panel, in palette order.
struct ColorButton {
  engine::Ref<engine::Button> button;
  // Shown while this colour is previewed.
  engine::Ref<engine::GameObject> buttonHighlight;
  // Shown on the colour that is saved.
  engine::Ref<engine::GameObject> inUseCheck;
  int32_t price = 0;
};

}  // namespace furlong::frontend
