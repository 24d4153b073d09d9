#pragma once

#include <array>
#include <optional>

#include "engine/math.h"
#include "engine/world.h"

namespace app {

enum class RoamKey { Forward, Back, Left, Right, Jump, Run, Action, Continue, Pause, kCount };

// The free-roam level on the keyboard and mouse: the keys write the world's input table as
// the on-screen controls do, and outside "FreeRoam" they reach nothing.
//
//   key or move            | down                               | up
//   -----------------------+------------------------------------+-----------------------------
//   Forward, Back          | "Vertical" 1, -1 (both held: 0)    | back to what is still held
//   Left, Right            | "Horizontal" -1, 1 (both held: 0)  | back to what is still held
//   Jump, Run, Action,     | holds "Jump", "Run", "Interact",   | lets go of it
//   Pause                  | "Cancel"                           |
//   drag over no control   | "Mouse X"/"Mouse Y" from the move, as the look pad gives them, for
//                          | the frame that reads them
class RoamKeys {
 public:
  // What a mouse move of one canvas unit turns the look by, as the look pad's drag does.
  static constexpr float kLookSensitivity = 0.05f;

  explicit RoamKeys(engine::World& world);

  void KeyDown(RoamKey key);
  void KeyUp(RoamKey key);
  // The mouse button pressed at that canvas point; a drag from there looks round unless a
  // control took the press.
  void PointerDown(engine::Vec2 at, bool overControl);
  void PointerMove(engine::Vec2 at);
  void PointerUp() { _dragFrom.reset(); }
  // A look by a drag of that much on the canvas (y down).
  void Look(engine::Vec2 move);
  // After each frame: a look written for the frame goes back to 0.
  void EndFrame();

 private:
  bool InFreeRoam() const;
  bool& Held(RoamKey key) { return _held[static_cast<size_t>(key)]; }
  void WriteAxes();

  engine::World& _world;
  std::array<bool, static_cast<size_t>(RoamKey::kCount)> _held{};
  bool _looked = false;
  std::optional<engine::Vec2> _dragFrom;
};

}  // namespace app
