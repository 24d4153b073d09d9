#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "app/script_runner.h"
#include "engine/world.h"

namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitScriptFailed = 1;
inline constexpr int kExitRefused = 2;

// Decides before each frame whether the run goes on: the script, the frame limit and the
// game's own quit request end it. Window and headless loops share it.
class RunControl {
 public:
  RunControl(engine::World& world, ScriptRunner* script, std::optional<int64_t> frameLimit)
      : _world(world), _script(script), _frameLimit(frameLimit) {}

  // Nothing while the run goes on; the exit code once it ends. Failures go to err.
  std::optional<int> BeforeFrame(std::ostream& err);
  void FrameDone() { ++_frames; }
  int64_t frames() const { return _frames; }

 private:
  engine::World& _world;
  ScriptRunner* _script;
  std::optional<int64_t> _frameLimit;
  int64_t _frames = 0;
};

}  // namespace app
