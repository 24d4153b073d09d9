#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "engine/world.h"

namespace app {

// Why the game will not start, as one line, and the exit code that goes with it.
struct Refusal {
  int exitCode;
  std::string message;
};

// A world with its first scene loaded, and the script to play in it.
struct Game {
  std::unique_ptr<engine::World> world;
  std::optional<std::vector<ScriptCommand>> script;
};

// Refuses a data folder that cannot be created or written.
std::optional<Refusal> CheckDataFolder(const std::filesystem::path& folder);

// Reads the script, builds the world over the (checked) data folder with every scene
// registered, and loads the scene the options name, else the start scene.
std::variant<Game, Refusal> Launch(const Options& options, const std::filesystem::path& dataFolder);

}  // namespace app
