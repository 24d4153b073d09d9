/*
 * Tests left, front, right and back in that order; the first clear side decides, and a clear front
 * means no input.
 */
#include "game/race/ai_decision.h"

namespace furlong::race {

AiMoves DecideMoves(BlockedSides blocked) {
  if (!blocked.left) return {.moveLeft = true};
  if (!blocked.front) return {};
  if (!blocked.right) return {.moveRight = true};
  if (!blocked.back) return {.slowDown = true};
  return {};
}

}  // namespace furlong::race
