#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/path.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "game/roster/horse_data.h"

namespace furlong::race {

class RacerDetector;

// One horse of the race, the player's or a computer-controlled one. It keeps its own speed,
// stamina and sprint, hands the result to its dolly cart every physics step, and shifts its
// visible horse sideways for lane changes. Inputs are held flags: the race controls set the
// player's, the decision routine the others'.
class Racer : public engine::Component {
 public:
  bool is_AI = false;
  engine::Ref<engine::DollyCart> racerDollyCart;
  engine::Ref<engine::GameObject> racerMesh;
  engine::Ref<RacerDetector> racerDetector;
  engine::Ref<engine::Animator> horseAnimator;
  engine::Ref<engine::Animator> jockeyAnimator;
  float maxSpeed = 0;
  float maxStartingSpeed = 0;
  float acceleration = 0;
  float maxStamina = 0;
  float staminaConsumptionRate = 0;
  float staminaRecoveryRate = 0;
  float sprintForce = 0;
  float jumpForce = 0;
  float breakingForce = 0;
  float speedMultiplier = 1;
  float strafeSpeed = 0;
  engine::Ref<engine::GameObject> speedTrail;
  engine::Ref<engine::GameObject> frontCam, leftCam, rightCam, backCam;
  // The jockey's silks; the jockey-colour painter on the jockey dresses them.
  engine::Ref<engine::Renderer> jockeySilks;

  // Scales the horse's skills into racer units; the scene values stay.
  void SetHorseStats(const roster::HorseData& horse);
  void StartRace();
  void SetStartingSpeed(float speed) { _startupSpeed = speed; }
  float GetStamina() const { return _stamina; }

  void SprintState(bool state) { _isSprinting = state; }
  void MoveRight(bool state) { _moveRight = state; }
  void MoveLeft(bool state) { _moveLeft = state; }
  void SlowDown(bool state) { _slowDown = state; }
  void LookBack(bool state) { _lookBack = state; }

  void FrontBlocked(bool state) { _frontBlocked = state; }
  void RightBlocked(bool state) { _rightBlocked = state; }
  void LeftBlocked(bool state) { _leftBlocked = state; }
  void BackBlocked(bool state) { _backBlocked = state; }

  void SetSpeed(float speed) { _speed = speed; }
  float GetSpeed() const { return _speed; }
  void SetRacerPosition(int position) { _myPosition = position; }
  int GetRacerPosition() const { return _myPosition; }

  void DeactivateCamera();
  void SetPath(engine::Path& path);

  bool raceStarted() const { return _raceStarted; }
  bool isSprinting() const { return _isSprinting; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void Initialize();
  void CalculateAcceleration(float dt);
  void CalculateMovement(float dt);
  void ConsumeStatmina(float dt);
  void RecoverStamina(float dt);
  engine::Routine AiMakeDecision();

  // The animation parameters set on the horse and the jockey alike.
  enum Parameter : size_t { kRunning, kSprinting, kMoveLeft, kMoveRight, kParameterCount };

  float FrontRacerSpeed() const;
  void SetCartSpeed(float speed);
  void SetAnimation(Parameter parameter, bool value);
  void ShowTrail(bool shown);
  void ShiftMesh(float distance);
  // Leaves only `shown` of the four follow cameras on; the player's racer only.
  void ShowOnly(const engine::Ref<engine::GameObject>& shown);

  float _speed = 0;
  float _stamina = 0;
  float _startupSpeed = 0;
  int _myPosition = 0;
  bool _raceStarted = false;
  bool _isSprinting = false;
  bool _moveLeft = false;
  bool _moveRight = false;
  bool _lookBack = false;
  bool _slowDown = false;
  bool _frontBlocked = false;
  bool _leftBlocked = false;
  bool _rightBlocked = false;
  bool _backBlocked = false;
  // What the animators were last told, so that each step writes only changes.
  std::array<std::optional<bool>, kParameterCount> _animation;
};

}  // namespace furlong::race
