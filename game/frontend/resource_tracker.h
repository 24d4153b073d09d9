#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "game/frontend/wheel_item.h"

namespace furlong::frontend {

// The prize wheel's counters: label i counts the items of type i + 1. It keeps nothing but the
// labels' texts.
class ResourceTracker : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Label>> resourceTexts;

  // Adds the item's value to the label of its type; a label that does not hold a whole number
  // counts as 0.
  void AddResources(const WheelItem& winningItem);
};

}  // namespace furlong::frontend
