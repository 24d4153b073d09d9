/*
 * Rides a race through its on-screen buttons, one decision per frame. BeforeFrame moves through
 * three phases: it watches the start-up meter until it presses start, sprints and steers while the
 * race controls show, and once they are gone works through the leaderboard and reward buttons.
 * Widgets are reached by name through Look, which remembers them between frames. The fingers hold
 * their buttons down from frame to frame, so _sprinting and _lane must match what is pressed.
 */
#include "game/race/race_pilot.h"

#include <algorithm>
#include <charconv>

#include "game/race/racer.h"
#include "game/race/racer_detector.h"

namespace furlong::race {

void RacePilot::BeforeFrame() {
  if (!_started) {
    WatchMeter();
    return;
  }
  if (Find("raceControls") == nullptr) {
    ClaimReward();
    return;
  }
  if (_plan.sprints || _plan.sprintsOnceForTheLine) Sprint();
  if (_plan.steers) Steer();
}

RacePilot::Seen* RacePilot::Look(std::string_view name) const {
  auto found = _seen.find(name);
  // A remembered object that no longer exists is looked up again, and its stored part is dropped
  // with it. A hidden one stays remembered but is reported as null.
  if (found == _seen.end() || !found->second.object) {
    engine::GameObject* object = _world.FindObject(name);
    if (!object) return nullptr;
    found = _seen.insert_or_assign(std::string(name), Seen{object, nullptr}).first;
  }
  engine::GameObject* object = found->second.object.get();
  return object && object->activeInHierarchy() ? &found->second : nullptr;
}

void RacePilot::WatchMeter() {
  auto* meter = Part<engine::Slider>("startupSlider");
  auto* start = Part<engine::Button>("startRaceButton");
  if (!meter || !start || Find("loading")) return;
  const float value = meter->value();
  const bool rising = value > _lastMeter;
  const bool falling = value < _lastMeter;
  const bool frozen = _world.clock().timeScale == 0;
  _lastMeter = value;
  // A plan that asks for more than the meter shows starts at the meter's peak.
  const float wanted = std::min(_plan.startSpeed, meter->maxValue);
  // Direction comes from comparing with the last reading, so a meter that has not moved is neither
  // rising nor falling; that is why a frozen one is let through separately. For a wanted 25, going
  // from 24.8 to 25.2 starts on the way up, and from 25.2 to 24.9 on the way down.
  const bool due =
      _plan.startsOnTheWayDown ? falling && value <= wanted : rising && value >= wanted;
  if (!frozen && !due) return;
  _startFinger.Click(*start);
  _started = true;
}

void RacePilot::Sprint() {
  auto* stamina = Part<engine::Slider>("staminaSlider");
  auto* button = Part<engine::Button>("sprintButton");
  if (!stamina || !button) return;
  const bool clear = !FrontBlocked();
  // The start and stop levels lie far apart so that the button does not flicker. With a maximum of
  // 100, a sprint starts at 95 and lasts until 2.5 or a blocked front.
  if (_sprinting && (!clear || stamina->value() <= kSpentStamina)) {
    _sprintFinger.Release();
    _sprinting = false;
  } else if (!_sprinting && clear && stamina->value() > kSpentStamina &&
             WantsSprint(stamina->value(), stamina->maxValue)) {
    _sprintFinger.Press(*button);
    _sprinting = true;
    ++_sprintsTaken;
  }
}

bool RacePilot::WantsSprint(float stamina, float maxStamina) const {
  const bool finalKick = RemainingMetres() < kFinalKickMetres;
  if (_plan.sprints) return finalKick || stamina >= maxStamina * kSprintFromStaminaShare;
  // The count rises with each press, so this sprint is not taken up again after it ends.
  return finalKick && _sprintsTaken == 0;
}

// Out to the right first: the opponents crowd the inside rail.
void RacePilot::Steer() {
  const auto* sensor = Part<RacerDetector>("racerPlayer");
  if (!sensor) return;
  std::string_view wanted;
  if (FrontBlocked())
    wanted = !sensor->rightHit ? "moveRightButton" : !sensor->leftHit ? "moveLeftButton" : "";
  // An unchanged choice leaves the finger where it is, holding the button. An empty name means the
  // front is clear or both sides are taken, and just lets go.
  if (wanted == _lane) return;
  _laneFinger.Release();
  _lane = wanted;
  if (!wanted.empty())
    if (auto* button = Part<engine::Button>(wanted)) _laneFinger.Press(*button);
}

// The leaderboard's next button opens the reward panel; after the claim the same button leaves.
void RacePilot::ClaimReward() {
  if (_plan.claim == RewardClaim::kNone || _leaving || Find("loading")) return;
  const char* claimName =
      _plan.claim == RewardClaim::kDouble ? "claimDoubleButton" : "claimSimpleButton";
  if (auto* claim = Part<engine::Button>(claimName)) {
    _startFinger.Click(*claim);
    return;
  }
  auto* next = Part<engine::Button>("nextLeaderboardButton");
  if (!next) return;
  // Read before the click, which may itself change what is showing. An earlier press of the same
  // button opens the rewards and must not count as leaving.
  const bool claimed = Find("rewardClaimedParent") != nullptr;
  if (_startFinger.Click(*next) == engine::ClickOutcome::Clicked && claimed) _leaving = true;
}

bool RacePilot::FrontBlocked() const {
  const auto* sensor = Part<RacerDetector>("racerPlayer");
  return sensor && sensor->frontHit.has_value();
}

int RacePilot::RemainingMetres() const {
  const auto* label = Part<engine::Label>("remainingDistanceText");
  int metres = 0;
  // Parsing stops at the first character that is not part of the number, so "350m" gives 350 and
  // "-12m" gives -12. Without a label the result stays 0.
  if (label) std::from_chars(label->text.data(), label->text.data() + label->text.size(), metres);
  return metres;
}

}  // namespace furlong::race
