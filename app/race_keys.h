#pragma once

#include <array>

#include "engine/math.h"
#include "engine/ui_input.h"
#include "engine/world.h"

namespace app {

enum class RaceKey { Left, Right, Sprint, SlowDown, LookBack, Pause, kCount };

// The race's buttons on the keyboard. Each key is a finger of its own, so keys held together
// hold their buttons together, and a key reaches only what a touch on its button would. Outside
// "Gameplay" the keys reach nothing.
//
//   key    | down                                       | up
//   -------+--------------------------------------------+---------------------
//   hold   | holds its button when that is reachable    | lets go of it
//   Sprint | at the start-up meter: taps the start      | lets go of sprint
//   Pause  | taps pause, or resume while paused, or     | nothing
//          | the open settings panel's close control     |
class RaceKeys {
 public:
  explicit RaceKeys(engine::World& world);

  void SetCanvasSize(engine::Vec2 size);
  void KeyDown(RaceKey key);
  void KeyUp(RaceKey key);

 private:
  // A race control of that name that a touch would reach; only in the race.
  engine::Button* Reachable(const char* name) const;
  // A control of that name that a touch would reach, in any scene.
  engine::Button* ReachableAnywhere(const char* name) const;
  engine::UiPointer& Finger(RaceKey key) { return _fingers[static_cast<size_t>(key)]; }

  engine::World& _world;
  std::array<engine::UiPointer, static_cast<size_t>(RaceKey::kCount)> _fingers;
};

}  // namespace app
