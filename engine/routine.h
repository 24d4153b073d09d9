#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/clock.h"

namespace engine {

namespace detail {
enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Until, EndOfFrame, Child };
}

// A timed routine: a C++20 coroutine resumed once per frame by its owner.
// The handle is move-only; destroying it ends the coroutine and runs its locals' destructors.
class Routine {
 public:
  struct promise_type {
    detail::WaitKind wait = detail::WaitKind::None;
    double waitUntilTime = 0;
    uint64_t waitFromFrame = 0;
    std::function<bool()> predicate;
    std::unique_ptr<Routine> child;
    const Clock* clock = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(_handle); }
  bool Done() const { return !_handle || _handle.done(); }
  // Runs until the first wait; the owner calls this once when the routine starts.
  void Begin(const Clock& clock);
  // Resumes the routine when its wait in this phase is over. Returns true when it has finished.
  bool Advance(bool endOfFramePhase);
  void Reset();

  // Awaiting a routine runs it at once and goes on when it has finished.
  auto operator co_await() && noexcept;

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  void Resume();
  bool WaitIsOver(bool endOfFramePhase) const;

  Handle _handle;
};

namespace detail {
// Records the wait on the awaiting routine's promise; the owner resumes it when it is over.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> predicate;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting);
  void await_resume() const noexcept {}
};

struct ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return child.Done(); }
  bool await_suspend(Routine::Handle awaiting);
  void await_resume() const noexcept {}
};
}  // namespace detail

inline auto Routine::operator co_await() && noexcept {
  return detail::ChildAwaiter{std::move(*this)};
}

// Waits this many seconds of game time; stands still while the time scale is 0.
inline detail::WaitAwaiter WaitSeconds(double seconds) {
  return {detail::WaitKind::GameSeconds, seconds, {}};
}
// Waits this many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
  return {detail::WaitKind::RealSeconds, seconds, {}};
}
// Waits for the next frame.
inline detail::WaitAwaiter NextFrame() {
  return {detail::WaitKind::NextFrame, 0, {}};
}
// Waits until the predicate holds, testing it once per frame from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {detail::WaitKind::Until, 0, std::move(predicate)};
}
// Waits until the end of this frame, after drawing.
inline detail::WaitAwaiter WaitEndOfFrame() {
  return {detail::WaitKind::EndOfFrame, 0, {}};
}

}  // namespace engine
