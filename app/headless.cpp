/*
 * Steps the world in a loop with no window, while the run control decides before each frame
 * whether to stop and with which exit code.
 */
#include "app/headless.h"

#include <memory>

#include "app/run_control.h"
#include "app/script_runner.h"
#include "engine/ui_input.h"

namespace app {
namespace {

class HeadlessHost : public ScriptHost {
 public:
  std::optional<std::string> Screenshot(const std::filesystem::path&) override {
    return "no window to take it from (screenshots need window mode, not --headless)";
  }
};

}  // namespace

int RunHeadless(engine::World& world, std::optional<std::vector<ScriptCommand>> script,
                std::optional<int64_t> frameLimit, std::ostream& err) {
  engine::UiPointer pointer(world);
  HeadlessHost host;
  std::unique_ptr<ScriptRunner> runner;
  // Without a script the runner stays null, and the control is handed that null pointer.
  if (script) runner = std::make_unique<ScriptRunner>(std::move(*script), world, pointer, host);
  RunControl control(world, runner.get(), frameLimit);
  while (true) {
    // This is the loop's only way out.
    if (const auto exitCode = control.BeforeFrame(err)) return *exitCode;
    world.Frame(kScriptFrameSeconds);
    control.FrameDone();
  }
}

}  // namespace app
