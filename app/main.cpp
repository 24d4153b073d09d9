/*
 * Runs the program from the command line: it parses the options, answers version and help
 * requests, checks and locks the data folder, then plays the game in a window or headless. A step
 * that fails prints its reason to standard error and decides the exit code. The window is sought
 * before the game is launched, so a missing display is reported before that work starts.
 */
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "app/app_log.h"
#include "app/headless.h"
#include "app/launch.h"
#include "app/options.h"
#include "app/run_control.h"
#include "app/window_library.h"
#include "engine/files.h"
#include "engine/folder_lock.h"
#include "scenes/register_scenes.h"

namespace {

constexpr const char* kHeadlessHint =
    "; run it with --headless to play without a window (for example: furlong --headless "
    "--script FILE)";

// The window's entry once a display can take the window, or the one line that says why not.
std::variant<const app::WindowEntry*, std::string> OpenWindowLibrary(
    const std::filesystem::path& dataFolder) {
  auto loaded = app::LoadWindowLibrary(engine::ProgramFolder());
  if (const auto* problem = std::get_if<std::string>(&loaded))
    return "furlong: cannot load the window: " + *problem + kHeadlessHint;
  const app::WindowEntry* window = std::get<const app::WindowEntry*>(loaded);
  if (const auto problem = window->FindDisplay(dataFolder))
    return "furlong: " + *problem + kHeadlessHint;
  return window;
}

int Run(const app::Options& options, const std::filesystem::path& dataFolder) {
  // Stays null in headless play, which is how the runner is chosen below.
  const app::WindowEntry* window = nullptr;
  if (!options.headless) {
    auto opened = OpenWindowLibrary(dataFolder);
    if (const auto* problem = std::get_if<std::string>(&opened)) {
      std::cerr << *problem << '\n';
      return app::kExitRefused;
    }
    window = std::get<const app::WindowEntry*>(opened);
  }
  auto launched = app::Launch(options, dataFolder);
  if (const auto* refusal = std::get_if<app::Refusal>(&launched)) {
    std::cerr << refusal->message << '\n';
    return refusal->exitCode;
  }
  // The game stays inside the launch result, so its world lives until the runner returns. The
  // script is moved out and must not be read here afterwards.
  app::Game& game = std::get<app::Game>(launched);
  if (!window)
    return app::RunHeadless(*game.world, std::move(game.script), options.frames, std::cerr);
  return window->RunWindow(*game.world, std::move(game.script), options.frames, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Leaves out the program's name. The views point into argv, which lasts for the whole run.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const app::ParsedOptions parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "furlong: " << parsed.error << "\nRun furlong --help to see the options.\n";
    return app::kExitRefused;
  }
  if (parsed.options.version) {
    std::cout << "furlong " << FURLONG_VERSION << '\n';
    return app::kExitOk;
  }
  const auto dataFolder = engine::ResolveDataFolder(parsed.options.dataDir);
  // Help names the data folder but comes before the check and the lock, so it works even while
  // another game is running.
  if (parsed.options.help) {
    std::cout << "furlong " << FURLONG_VERSION << ": horse racing and stable management\n"
              << app::Usage(scenes::SceneNames(), dataFolder);
    return app::kExitOk;
  }
  if (const auto refusal = app::CheckDataFolder(dataFolder)) {
    std::cerr << refusal->message << '\n';
    return refusal->exitCode;
  }
  // Taken before the log file is opened, which would empty the other game's log.
  const engine::FolderLock lock(dataFolder);
  if (!lock.held()) {
    std::cerr << "furlong: the data folder " << dataFolder.string()
              << " is in use by another running game\n";
    return app::kExitRefused;
  }
  // Declared after the lock, so it is destroyed first and the folder is still held while the log
  // closes.
  const app::AppLog log(dataFolder);
  return Run(parsed.options, dataFolder);
}
