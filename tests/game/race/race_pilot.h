#pragma once

#include <charconv>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui.h"
#include "engine/ui_input.h"
#include "engine/world.h"
#include "game/race/racer_detector.h"

namespace furlong::race {

// How a pilot rides.
struct PilotPlan {
  // Start is pressed once the rising meter reaches this; a frozen meter is taken as it stands.
  float startSpeed = 0;
  // Sprints on full stamina whenever the way ahead is clear, and for the line at the end.
  bool sprints = false;
  // Swings out to a clear side while the horse ahead holds it up.
  bool steers = false;
};

// Plays the race scene as a person would, looking only at what the screen shows and at the
// horse ahead, and acting only through the race's buttons, one finger each for the start, the
// sprint and the lane buttons.
class RacePilot {
 public:
  // Sprints for the line from this many metres out.
  static constexpr int kFinalKickMetres = 200;
  static constexpr float kSprintFromStaminaShare = 0.95f;
  static constexpr float kSpentStamina = 2.5f;

  RacePilot(engine::World& world, PilotPlan plan)
      : _world(world), _plan(plan), _startFinger(world), _sprintFinger(world), _laneFinger(world) {}

  // Looks at the screen and acts; call it before every frame.
  void BeforeFrame() {
    if (!_started) {
      WatchMeter();
      return;
    }
    if (Find("raceControls") == nullptr) return;
    if (_plan.sprints) Sprint();
    if (_plan.steers) Steer();
  }

  bool started() const { return _started; }

 private:
  // What the pilot remembers of one shown object: where it is, and the part of it used.
  struct Seen {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Component> part;
  };

  // Shown objects only; each is looked up once, as a person knows where the buttons are.
  Seen* Look(std::string_view name) const {
    auto found = _seen.find(name);
    if (found == _seen.end() || !found->second.object) {
      engine::GameObject* object = _world.FindObject(name);
      if (!object) return nullptr;
      found = _seen.insert_or_assign(std::string(name), Seen{object, nullptr}).first;
    }
    engine::GameObject* object = found->second.object.get();
    return object && object->activeInHierarchy() ? &found->second : nullptr;
  }
  engine::GameObject* Find(std::string_view name) const {
    const Seen* seen = Look(name);
    return seen ? seen->object.get() : nullptr;
  }
  template <class T>
  T* Part(std::string_view name) const {
    Seen* seen = Look(name);
    if (!seen) return nullptr;
    if (auto* part = dynamic_cast<T*>(seen->part.get())) return part;
    T* part = seen->object->GetComponent<T>();
    seen->part = part;
    return part;
  }

  void WatchMeter() {
    auto* meter = Part<engine::Slider>("startupSlider");
    auto* start = Part<engine::Button>("startRaceButton");
    if (!meter || !start || Find("loading")) return;
    const float value = meter->value();
    const bool rising = value > _lastMeter;
    const bool frozen = _world.clock().timeScale == 0;
    _lastMeter = value;
    if (!frozen && !(rising && value >= _plan.startSpeed)) return;
    _startFinger.Click(*start);
    _started = true;
  }

  void Sprint() {
    auto* stamina = Part<engine::Slider>("staminaSlider");
    auto* button = Part<engine::Button>("sprintButton");
    if (!stamina || !button) return;
    const bool clear = !FrontBlocked();
    const bool finalKick = RemainingMetres() < kFinalKickMetres;
    if (_sprinting && (!clear || stamina->value() <= kSpentStamina)) {
      _sprintFinger.Release();
      _sprinting = false;
    } else if (!_sprinting && clear && stamina->value() > kSpentStamina &&
               (finalKick || stamina->value() >= stamina->maxValue * kSprintFromStaminaShare)) {
      _sprintFinger.Press(*button);
      _sprinting = true;
    }
  }

  // Out to the right first: the opponents crowd the inside rail.
  void Steer() {
    const auto* sensor = Part<RacerDetector>("racerPlayer");
    if (!sensor) return;
    std::string_view wanted;
    if (FrontBlocked())
      wanted = !sensor->rightHit ? "moveRightButton" : !sensor->leftHit ? "moveLeftButton" : "";
    if (wanted == _lane) return;
    _laneFinger.Release();
    _lane = wanted;
    if (!wanted.empty())
      if (auto* button = Part<engine::Button>(wanted)) _laneFinger.Press(*button);
  }

  bool FrontBlocked() const {
    const auto* sensor = Part<RacerDetector>("racerPlayer");
    return sensor && sensor->frontHit.has_value();
  }

  int RemainingMetres() const {
    const auto* label = Part<engine::Label>("remainingDistanceText");
    int metres = 0;
    if (label) std::from_chars(label->text.data(), label->text.data() + label->text.size(), metres);
    return metres;
  }

  engine::World& _world;
  mutable std::map<std::string, Seen, std::less<>> _seen;
  PilotPlan _plan;
  engine::UiPointer _startFinger, _sprintFinger, _laneFinger;
  float _lastMeter = 0;
  bool _started = false;
  bool _sprinting = false;
  std::string_view _lane;
};

}  // namespace furlong::race
