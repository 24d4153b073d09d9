#pragma once

namespace furlong::race {

// What a racer's sensor last reported on each side.
struct BlockedSides {
  bool front = false;
  bool left = false;
  bool right = false;
  bool back = false;
};

// The held inputs a computer-controlled racer keeps until its next decision.
struct AiMoves {
  bool slowDown = false;
  bool moveLeft = false;
  bool moveRight = false;
  friend bool operator==(const AiMoves&, const AiMoves&) = default;
};

// The decision table, first matching row wins:
//
//   front   | left    | right   | back    | slow down | left | right
//   --------+---------+---------+---------+-----------+------+------
//   blocked | blocked | blocked | blocked |           |      |
//   clear   | clear   | any     | any     |           | yes  |
//   clear   | blocked | any     | any     |           |      |
//   blocked | clear   | any     | any     |           | yes  |
//   blocked | blocked | clear   | any     |           |      | yes
//   blocked | blocked | blocked | clear   | yes       |      |
//
// So a racer tends to the inside whenever it can, swings out only when boxed in ahead and on
// the inside, and slows only when boxed in on three sides.
AiMoves DecideMoves(BlockedSides blocked);

}  // namespace furlong::race
