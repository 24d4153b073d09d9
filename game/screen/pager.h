#pragma once

#include <cstdint>

#include "engine/ref.h"
#include "engine/ui.h"

namespace furlong {

// A list browsed one entry at a time with a previous and a next button. The screen keeps the
// index and the buttons; the pager moves the one and shows or hides the others.
struct Pager {
  int32_t& index;
  int32_t count;
  const engine::Ref<engine::Button>& previous;
  const engine::Ref<engine::Button>& next;

  // One entry on unless on the last, showing the previous button; from the last entry on the
  // next button hides.
  void Next() const;
  // One entry back unless on the first, showing the next button; on the first entry the
  // previous button hides.
  void Previous() const;
};

}  // namespace furlong
