/*
 * Turns the options into a loaded game, or into a refusal that says why not. Launch checks the
 * content folder, reads the script, then builds the world and loads a scene in it, returning at
 * the first step that fails. A bad script is therefore reported before a world exists, and a world
 * built before a refusal is destroyed with the local Game.
 */
#include "app/launch.h"

#include <random>

#include "app/run_control.h"
#include "engine/files.h"
#include "engine/log.h"
#include "game/content_path.h"
#include "game/scene_names.h"
#include "scenes/register_scenes.h"

namespace app {
namespace {

constexpr const char* kStartScene = furlong::scene::kSplash;

// A seed from the options wins and is not logged. Otherwise two draws fill the high and low 32
// bits; the first is widened before the shift, as a 32-bit value cannot be shifted by 32.
uint64_t ChooseSeed(const Options& options) {
  if (options.seed) return *options.seed;
  std::random_device device;
  const uint64_t seed = (uint64_t{device()} << 32) | device();
  engine::Log("Random seed " + std::to_string(seed) + " (pass --seed to repeat this run)");
  return seed;
}

std::string ListOfScenes() {
  std::string list;
  for (const std::string_view name : scenes::SceneNames())
    list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

}  // namespace

std::optional<Refusal> CheckDataFolder(const std::filesystem::path& folder) {
  if (engine::IsWritableFolder(folder)) return std::nullopt;
  return Refusal{kExitRefused, "furlong: cannot write the data folder " + folder.string()};
}

std::variant<Game, Refusal> Launch(const Options& options,
                                   const std::filesystem::path& dataFolder) {
  if (const auto content = furlong::ContentFolder(); !engine::DirectoryExists(content))
    return Refusal{kExitRefused, "furlong: cannot find the game's content in " + content.string() +
                                     "; set FURLONG_CONTENT_DIR to its folder"};
  Game game;
  if (options.script) {
    // A missing file and a failed read both leave no text, so one check answers both.
    const auto text =
        engine::FileExists(*options.script) ? engine::ReadFileBytes(*options.script) : std::nullopt;
    if (!text)
      return Refusal{kExitRefused, "furlong: cannot read the script " + options.script->string()};
    ParsedScript parsed = ParseScript(*text);
    if (!parsed.error.empty()) return Refusal{kExitScriptFailed, parsed.error};
    game.script = std::move(parsed.commands);
  }

  game.world =
      std::make_unique<engine::World>(engine::WorldSettings{dataFolder, ChooseSeed(options)});
  scenes::RegisterAllScenes(*game.world);
  const std::string scene = options.scene.value_or(kStartScene);
  if (!game.world->HasScene(scene))
    return Refusal{kExitRefused, "furlong: there is no scene named '" + scene +
                                     "'; the scenes are " + ListOfScenes()};
  game.world->LoadScene(scene);
  // A failed load is read from the world afterwards; empty text means the scene is in place.
  if (!game.world->sceneLoadError().empty())
    return Refusal{kExitRefused, "furlong: " + game.world->sceneLoadError()};
  return game;
}

}  // namespace app
