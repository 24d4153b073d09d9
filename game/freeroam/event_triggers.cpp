/*
 * Runs delayed events as coroutines: a component starts a routine, which waits across frames in
 * game time and then invokes its event. DelayTriggerEvent keeps the id of its routine, so a new
 * trigger replaces the old one.
 */
#include "game/freeroam/event_triggers.h"

#include <cmath>

#include "engine/math.h"
#include "engine/world.h"

namespace furlong::freeroam {

// The event is held by reference across the wait, so it must outlive the routine.
engine::Routine InvokeAfter(float seconds, const engine::Event<>& event) {
  co_await engine::WaitSeconds(seconds);
  event.Invoke();
}

void EventTriggersDelay::OnEnable() {
  StartRoutine(InvokeAfter(EnableDelay, OnEnableEvent));
}

void DelayTriggerEvent::TriggerEvent(float time) {
  StopRoutine(_running);
  _running = StartRoutine(TimerText ? CountDown(time) : InvokeAfter(time, Events));
}

std::string DelayTriggerEvent::CountdownText(float remaining) {
  // With 2.1 seconds left this shows 3; at 0 or below it shows 0.
  return std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0f))));
}

engine::Routine DelayTriggerEvent::CountDown(float time) {
  engine::SetShown(TimerText, true);
  float remaining = std::max(time, 0.0f);
  // Moves onto 0 rather than past it, so the last frame lands there and fires.
  while (remaining > 0) {
    engine::SetText(TimerText, CountdownText(remaining));
    co_await engine::NextFrame();
    remaining = engine::MoveTowards(remaining, 0, static_cast<float>(world().clock().deltaTime));
  }
  engine::SetShown(TimerText, false);
  Events.Invoke();
}

void ButtonInvoker::OnClickInvokeButtton() const {
  if (const engine::Button* button = Button.get()) button->onClick.Invoke();
}

}  // namespace furlong::freeroam
