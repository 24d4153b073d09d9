#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui.h"
#include "engine/ui_input.h"
#include "engine/world.h"

namespace furlong::race {

// Which reward button the pilot takes after the finish.
enum class RewardClaim { kNone, kPlain, kDouble };

// How a pilot rides.
struct PilotPlan {
  // Start is pressed once the rising meter reaches this, or with `startsOnTheWayDown` once the
  // falling meter is down to it; a frozen meter is taken as it stands.
  float startSpeed = 0;
  // Sprints on full stamina whenever the way ahead is clear, and for the line at the end.
  bool sprints = false;
  // Swings out to a clear side while the horse ahead holds it up.
  bool steers = false;
  // Without `sprints`: one sprint only, for the line, held until the stamina is spent.
  bool sprintsOnceForTheLine = false;
  // kNone stops at the finish; the others go on through the leaderboard to the derby.
  RewardClaim claim = RewardClaim::kNone;
  // Waits for the meter to pass its peak before it watches for `startSpeed`.
  bool startsOnTheWayDown = false;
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
  void BeforeFrame();

  bool started() const { return _started; }
  // True once Next was pressed on the reward panel.
  bool leaving() const { return _leaving; }

 private:
  // What the pilot remembers of one shown object: where it is, and the part of it used.
  struct Seen {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Component> part;
  };

  // Shown objects only; each is looked up once, as a person knows where the buttons are.
  Seen* Look(std::string_view name) const;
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

  void WatchMeter();
  void Sprint();
  bool WantsSprint(float stamina, float maxStamina) const;
  void Steer();
  void ClaimReward();
  bool FrontBlocked() const;
  int RemainingMetres() const;

  engine::World& _world;
  mutable std::map<std::string, Seen, std::less<>> _seen;
  PilotPlan _plan;
  engine::UiPointer _startFinger, _sprintFinger, _laneFinger;
  float _lastMeter = 0;
  bool _started = false;
  bool _sprinting = false;
  int _sprintsTaken = 0;
  bool _leaving = false;
  std::string_view _lane;
};

}  // namespace furlong::race
