/*
 * Turns key presses and mouse moves into buttons and axes of the world's input table while the
 * free-roam scene is active. Held keys are remembered, and both move axes are written afresh from
 * them whenever a move key changes, so opposite keys cancel. A look lasts one frame: Look writes
 * it, and EndFrame must run after the frame has read it.
 */
#include "app/roam_keys.h"

#include <utility>

#include "game/scene_names.h"

namespace app {
namespace {

constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";
constexpr const char* kLookX = "Mouse X";
constexpr const char* kLookY = "Mouse Y";

// The input table's button a held key stands for; null for the moves.
const char* HeldButton(RoamKey key) {
  switch (key) {
    case RoamKey::Jump:
      return "Jump";
    case RoamKey::Run:
      return "Run";
    case RoamKey::Action:
      return "Interact";
    case RoamKey::Continue:
      return "Submit";
    case RoamKey::Pause:
      return "Cancel";
    default:
      return nullptr;
  }
}

bool Moves(RoamKey key) {
  return key == RoamKey::Forward || key == RoamKey::Back || key == RoamKey::Left ||
         key == RoamKey::Right;
}

}  // namespace

RoamKeys::RoamKeys(engine::World& world) : _world(world) {}

void RoamKeys::KeyDown(RoamKey key) {
  if (!InFreeRoam()) return;
  Held(key) = true;
  if (const char* button = HeldButton(key)) _world.input().SetButton(button, true);
  if (Moves(key)) WriteAxes();
}

void RoamKeys::KeyUp(RoamKey key) {
  // Asks what is held, not which scene is active, so a key pressed in free roam is still released
  // after the scene changes.
  if (!Held(key)) return;
  Held(key) = false;
  if (const char* button = HeldButton(key)) _world.input().SetButton(button, false);
  if (Moves(key)) WriteAxes();
}

void RoamKeys::PointerDown(engine::Vec2 at, bool overControl) {
  _dragFrom = overControl ? std::nullopt : std::optional(at);
}

void RoamKeys::PointerMove(engine::Vec2 at) {
  if (!_dragFrom) return;
  // The exchange makes this point the next start and returns the old one, so each move turns the
  // look by its own step only.
  Look(at - *std::exchange(_dragFrom, at));
}

void RoamKeys::Look(engine::Vec2 move) {
  if (!InFreeRoam()) return;
  _world.input().SetAxis(kLookX, move.x * kLookSensitivity);
  _world.input().SetAxis(kLookY, -move.y * kLookSensitivity);
  _looked = true;
}

void RoamKeys::EndFrame() {
  // The axes are zeroed only after a look written here, so another control's value is left alone.
  if (!_looked) return;
  _looked = false;
  _world.input().SetAxis(kLookX, 0);
  _world.input().SetAxis(kLookY, 0);
}

bool RoamKeys::InFreeRoam() const {
  const engine::Scene* scene = _world.ActiveScene();
  return scene && scene->name() == furlong::scene::kFreeRoam;
}

void RoamKeys::WriteAxes() {
  const auto pair = [&](RoamKey negative, RoamKey positive) {
    return static_cast<float>(Held(positive)) - static_cast<float>(Held(negative));
  };
  _world.input().SetAxis(kHorizontal, pair(RoamKey::Left, RoamKey::Right));
  _world.input().SetAxis(kVertical, pair(RoamKey::Back, RoamKey::Forward));
}

}  // namespace app
