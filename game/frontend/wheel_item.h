#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"

namespace furlong::frontend {

// One section of the prize wheel.
struct WheelItem {
  engine::Ref<engine::GameObject> itemObject;
  // Weight of the section in a spin's draw; 0 or less is never drawn.
  float dropChance = 1;
  std::string itemSprite;
  // Counted by resource tracker label itemType - 1.
  int32_t itemType = 0;
  int32_t itemValue = 1;
  std::string prefix = "x";
  std::string affix;
};

// What a spin hands over: its text and the items it won.
struct WheelResults {
  std::string output;
  std::vector<WheelItem> itemsWon;
};

}  // namespace furlong::frontend
