/*
 * Checks the script first, then the quit request, then the frame limit, so a script that finishes
 * ends the run with success even if the game has quit or the limit is reached by then. While a
 * script is unfinished, either of those is a failure.
 */
#include "app/run_control.h"

namespace app {

std::optional<int> RunControl::BeforeFrame(std::ostream& err) {
  if (_script) {
    const ScriptState state = _script->Advance();
    if (state == ScriptState::Failed) {
      err << _script->failure() << '\n';
      return kExitScriptFailed;
    }
    if (state == ScriptState::Finished) return kExitOk;
  }
  // From here on a script, if there is one, still has lines to run.
  if (_world.quitRequested()) {
    if (!_script) return kExitOk;
    err << "script line " << _script->line()
        << ": expected the game to keep running, found it quit\n";
    return kExitScriptFailed;
  }
  if (_frameLimit && _frames >= *_frameLimit) {
    if (!_script) return kExitOk;
    err << "script line " << _script->line() << ": expected the script to end within "
        << *_frameLimit << " frames, found it still running\n";
    return kExitScriptFailed;
  }
  return std::nullopt;
}

}  // namespace app
