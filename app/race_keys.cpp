/*
 * Plays keyboard events as touches on the race's on-screen buttons. KeyDown finds a button by
 * name, checks that a touch would reach it, and clicks or presses it with the finger belonging to
 * that key; KeyUp releases the same finger.
 */
#include "app/race_keys.h"

#include "game/scene_names.h"
#include "scenes/gameplay_scene.h"
#include "scenes/settings_panel.h"

namespace app {
namespace {

using namespace scenes::race_objects;

const char* HeldButton(RaceKey key) {
  switch (key) {
    case RaceKey::Left:
      return kMoveLeftButton;
    case RaceKey::Right:
      return kMoveRightButton;
    case RaceKey::Sprint:
      return kSprintButton;
    case RaceKey::SlowDown:
      return kSlowDownButton;
    case RaceKey::LookBack:
      return kLookBackButton;
    default:
      return nullptr;
  }
}

}  // namespace

// Finger indexes this array by the key's value, so it needs one pointer for each RaceKey before
// kCount.
RaceKeys::RaceKeys(engine::World& world)
    : _world(world), _fingers{engine::UiPointer(world), engine::UiPointer(world),
                              engine::UiPointer(world), engine::UiPointer(world),
                              engine::UiPointer(world), engine::UiPointer(world)} {}

void RaceKeys::SetCanvasSize(engine::Vec2 size) {
  for (auto& finger : _fingers) finger.SetCanvasSize(size);
}

void RaceKeys::KeyDown(RaceKey key) {
  engine::UiPointer& finger = Finger(key);
  // The first reachable button wins, so one key both pauses and resumes. The settings panel's
  // close control is looked up without the scene check.
  if (key == RaceKey::Pause) {
    if (engine::Button* pause = Reachable(kPauseButton))
      finger.Click(*pause);
    else if (engine::Button* resume = Reachable(kResumeButton))
      finger.Click(*resume);
    else if (engine::Button* close = ReachableAnywhere(scenes::kSettingsCloseButton))
      finger.Click(*close);
    return;
  }
  // While the start button is reachable, Sprint taps it and returns, so the same key press does
  // not also hold the sprint button.
  if (key == RaceKey::Sprint)
    if (engine::Button* start = Reachable(kStartRaceButton)) {
      finger.Click(*start);
      return;
    }
  if (engine::Button* button = Reachable(HeldButton(key))) finger.Press(*button);
}

void RaceKeys::KeyUp(RaceKey key) {
  if (key != RaceKey::Pause) Finger(key).Release();
}

engine::Button* RaceKeys::Reachable(const char* name) const {
  // Other scenes may name a control alike, such as the stable's "Go Racing".
  const engine::Scene* scene = _world.ActiveScene();
  if (!scene || scene->name() != furlong::scene::kGameplay) return nullptr;
  return ReachableAnywhere(name);
}

engine::Button* RaceKeys::ReachableAnywhere(const char* name) const {
  // HeldButton gives null for keys that hold nothing, and that ends here as no button.
  engine::GameObject* object = name ? _world.FindObject(name) : nullptr;
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) return nullptr;
  return _fingers.front().Reachable(*button) == engine::ClickOutcome::Clicked ? button : nullptr;
}

}  // namespace app
