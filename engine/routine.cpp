/*
 * Runs coroutines as timed routines that their owner polls. Begin stores the clock and runs the
 * body to its first wait; an awaiter then records on the promise what to wait for, and later
 * Advance calls test that record and resume the body. A routine awaiting another holds it as a
 * child on its promise, so one Advance on the outermost routine reaches the innermost one.
 */
#include "engine/routine.h"

#include <exception>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {
// Summed frame times drift below whole values; a wait of 2 s must end on the frame that reaches 2
// s.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// Returning normally from here takes the coroutine to its final suspend point, so Done turns true
// and an awaiting parent goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
  // A failing routine ends; the frame goes on.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& error) {
    LogError(std::string("Routine failed: ") + error.what());
  } catch (...) {
    LogError("Routine failed");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    Reset();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

void Routine::Reset() {
  if (_handle) std::exchange(_handle, {}).destroy();
}

void Routine::Begin(const Clock& clock) {
  if (!_handle) return;
  _handle.promise().clock = &clock;
  Resume();
}

void Routine::Resume() {
  auto& promise = _handle.promise();
  // Cleared before resuming, because the body records its next wait while it runs.
  promise.wait = detail::WaitKind::None;
  promise.predicate = nullptr;
  _handle.resume();
}

bool Routine::WaitIsOver(bool endOfFramePhase) const {
  const auto& promise = _handle.promise();
  const Clock& clock = *promise.clock;
  // Even a wait of 0 s set in frame 10 ends in frame 11 at the earliest.
  const bool laterFrame = clock.frameCount > promise.waitFromFrame;
  switch (promise.wait) {
    case detail::WaitKind::None:
      return !endOfFramePhase;
    case detail::WaitKind::GameSeconds:
      return !endOfFramePhase && laterFrame && clock.time + kTimeEpsilon >= promise.waitUntilTime;
    case detail::WaitKind::RealSeconds:
      return !endOfFramePhase && laterFrame &&
             clock.realTime + kTimeEpsilon >= promise.waitUntilTime;
    case detail::WaitKind::NextFrame:
      return !endOfFramePhase && laterFrame;
    case detail::WaitKind::Until:
      return !endOfFramePhase && laterFrame && promise.predicate();
    case detail::WaitKind::EndOfFrame:
      return endOfFramePhase;
    case detail::WaitKind::Child:
      return false;
  }
  return false;
}

bool Routine::Advance(bool endOfFramePhase) {
  if (Done()) return true;
  auto& promise = _handle.promise();
  if (promise.wait == detail::WaitKind::Child) {
    // A finished child lets its parent go on in the same call and phase.
    if (!promise.child->Advance(endOfFramePhase)) return false;
    promise.child.reset();
    Resume();
    return Done();
  }
  if (WaitIsOver(endOfFramePhase)) Resume();
  return Done();
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle awaiting) {
  auto& promise = awaiting.promise();
  const Clock& clock = *promise.clock;
  promise.wait = kind;
  promise.waitFromFrame = clock.frameCount;
  promise.predicate = std::move(predicate);
  if (kind == WaitKind::GameSeconds) promise.waitUntilTime = clock.time + seconds;
  if (kind == WaitKind::RealSeconds) promise.waitUntilTime = clock.realTime + seconds;
}

bool ChildAwaiter::await_suspend(Routine::Handle awaiting) {
  auto& promise = awaiting.promise();
  // The child starts at once; if it ends without waiting, false lets the parent go on without
  // suspending.
  child.Begin(*promise.clock);
  if (child.Done()) return false;
  promise.wait = WaitKind::Child;
  promise.child = std::make_unique<Routine>(std::move(child));
  return true;
}

}  // namespace detail
}  // namespace engine
