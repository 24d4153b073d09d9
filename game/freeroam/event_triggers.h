#pragma once

#include <string>

#include "engine/event.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace furlong::freeroam {

// A routine that fires the event after `seconds` of game time; the event's owner runs it.
engine::Routine InvokeAfter(float seconds, const engine::Event<>& event);

// Fires scene events at the moments of its object's life.
class EventTriggers : public engine::Component {
 public:
  engine::Event<> OnAwakeEvent;
  engine::Event<> OnEnableEvent;
  engine::Event<> OnStartEvent;
  engine::Event<> OnDisableEvents;

 protected:
  void Awake() override { OnAwakeEvent.Invoke(); }
  void OnEnable() override { OnEnableEvent.Invoke(); }
  void Start() override { OnStartEvent.Invoke(); }
  void OnDisable() override { OnDisableEvents.Invoke(); }
};

// Fires OnEnableEvent EnableDelay seconds of game time after its object is shown.
class EventTriggersDelay : public engine::Component {
 public:
  float EnableDelay = 0;
  engine::Event<> OnEnableEvent;

 protected:
  void OnEnable() override;
};

// Fires Events after a time: counted down on a timer label when it has one, else waited.
//
//   frame           | remaining                   | label                  | Events
//   ----------------+-----------------------------+------------------------+--------
//   TriggerEvent(t) | t                           | shown, whole seconds   | no
//   each frame      | moves toward 0 by the frame | remaining rounded up   | no
//   remaining is 0  | 0                           | hidden                 | once
class DelayTriggerEvent : public engine::Component {
 public:
  engine::Event<> Events;
  engine::Ref<engine::GameObject> FocusPoint;
  // Set in the scene; nothing reads it.
  bool foucsAuto = false;
  engine::Ref<engine::Label> TimerText;

  // Starts again from `time` when already counting.
  void TriggerEvent(float time);
  // Whole seconds shown for what remains: rounded up, so the last second shows 1.
  static std::string CountdownText(float remaining);

 private:
  engine::Routine CountDown(float time);

  engine::RoutineId _running = 0;
};

// Fires OnTriggerEvent when asked; other components attach it as their conditional events.
class ConditionalTriggerEvents : public engine::Component {
 public:
  engine::Event<> OnTriggerEvent;
  void OnEvent() const { OnTriggerEvent.Invoke(); }
};

// Clicks a button from a scene event, as if it were pressed.
class ButtonInvoker : public engine::Component {
 public:
  engine::Ref<engine::Button> Button;
  void OnClickInvokeButtton() const;
};

}  // namespace furlong::freeroam
