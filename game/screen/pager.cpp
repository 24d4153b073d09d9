/*
 * Moves the screen's index through references, which lets const methods change it.
 */
#include "game/screen/pager.h"

namespace furlong {

void Pager::Next() const {
  const int32_t last = count - 1;
  // With three entries, index 1 moves to 2 and the next button hides.
  if (index < last) {
    ++index;
    engine::SetShown(previous, true);
  }
  if (index >= last) engine::SetShown(next, false);
}

void Pager::Previous() const {
  if (index > 0) {
    --index;
    engine::SetShown(next, true);
  }
  if (index == 0) engine::SetShown(previous, false);
}

}  // namespace furlong
