#include "app/race_keys.h"

namespace app {
namespace {

const char* HeldButton(RaceKey key) {
  switch (key) {
    case RaceKey::Left:
      return "moveLeftButton";
    case RaceKey::Right:
      return "moveRightButton";
    case RaceKey::Sprint:
      return "sprintButton";
    case RaceKey::SlowDown:
      return "slowDownButton";
    case RaceKey::LookBack:
      return "lookBackButton";
    default:
      return nullptr;
  }
}

}  // namespace

RaceKeys::RaceKeys(engine::World& world)
    : _world(world), _fingers{engine::UiPointer(world), engine::UiPointer(world),
                              engine::UiPointer(world), engine::UiPointer(world),
                              engine::UiPointer(world), engine::UiPointer(world)} {}

void RaceKeys::SetCanvasSize(engine::Vec2 size) {
  for (auto& finger : _fingers) finger.SetCanvasSize(size);
}

void RaceKeys::KeyDown(RaceKey key) {
  engine::UiPointer& finger = Finger(key);
  if (key == RaceKey::Pause) {
    if (engine::Button* pause = Reachable("pauseButton"))
      finger.Click(*pause);
    else if (engine::Button* resume = Reachable("resumeButton"))
      finger.Click(*resume);
    return;
  }
  if (key == RaceKey::Sprint)
    if (engine::Button* start = Reachable("startRaceButton")) {
      finger.Click(*start);
      return;
    }
  if (engine::Button* button = Reachable(HeldButton(key))) finger.Press(*button);
}

void RaceKeys::KeyUp(RaceKey key) {
  if (key != RaceKey::Pause) Finger(key).Release();
}

engine::Button* RaceKeys::Reachable(const char* name) const {
  engine::GameObject* object = name ? _world.FindObject(name) : nullptr;
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) return nullptr;
  return _fingers.front().Reachable(*button) == engine::ClickOutcome::Clicked ? button : nullptr;
}

}  // namespace app
