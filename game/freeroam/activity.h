#pragma once

#include <string>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace furlong::freeroam {

class UIManager;

// A mission: hidden until a level shows it, then it places the player, logs its start and
// fires OnInit after its delay; completion and failure show the result panels.
class Activity : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PlayerInitPosition;
  int Cash = 100;
  float OnInitDelayTimer = 0;
  // Set in the scene; nothing reads it.
  float OnCompleteDelayTimer = 0;
  engine::Event<> OnInit;
  engine::Event<> OnComplete;
  engine::Event<> OnFailed;
  // What the HUD's mission card shows while the activity runs.
  std::string title;
  std::string objective;

  // Waits OnInitDelayTimer seconds of game time again, then fires OnInit.
  void OnActivityInit();
  // Waits `delay` seconds of game time, then completes.
  void ActivityComplete(float delay);
  void ActivityComplete();
  void ActivityFailed();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine CompleteAfter(float delay);

  engine::Ref<UIManager> _ui;
};

// An activity and the level number it belongs to.
struct ActivityData {
  int LevelIndex = 0;
  engine::Ref<Activity> m_Activity;
};

}  // namespace furlong::freeroam
