#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "app/app_log.h"
#include "app/headless.h"
#include "app/launch.h"
#include "app/options.h"
#include "app/run_control.h"
#include "engine/files.h"
#if FURLONG_HAS_WINDOW
#include "app/window/window_app.h"
#endif

namespace {

int Run(const app::Options& options, const std::filesystem::path& dataFolder) {
  auto launched = app::Launch(options, dataFolder);
  if (const auto* refusal = std::get_if<app::Refusal>(&launched)) {
    std::cerr << refusal->message << '\n';
    return refusal->exitCode;
  }
  app::Game& game = std::get<app::Game>(launched);
  if (options.headless)
    return app::RunHeadless(*game.world, std::move(game.script), options.frames, std::cerr);
#if FURLONG_HAS_WINDOW
  return app::RunWindow(*game.world, std::move(game.script), options.frames, std::cerr);
#else
  std::cerr << "furlong: this build has no window; run it with --headless\n";
  return app::kExitRefused;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const app::ParsedOptions parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "furlong: " << parsed.error << '\n' << app::Usage();
    return app::kExitRefused;
  }
  if (parsed.options.help) {
    std::cout << "furlong " << FURLONG_VERSION << '\n' << app::Usage();
    return app::kExitOk;
  }
  const auto dataFolder = engine::ResolveDataFolder(parsed.options.dataDir);
  if (const auto refusal = app::CheckDataFolder(dataFolder)) {
    std::cerr << refusal->message << '\n';
    return refusal->exitCode;
  }
  const app::AppLog log(dataFolder);
  return Run(parsed.options, dataFolder);
}
