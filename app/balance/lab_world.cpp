/*
 * Gives each lab job a world over a data folder of its own. LabFolder empties and creates that
 * folder and deletes it at the end; MakeLabWorld registers the scenes under the game's own names,
 * so that loading one by name finds the lab's version.
 */
#include "app/balance/lab_world.h"

#include <unistd.h>

#include <system_error>

#include "engine/files.h"
#include "game/content_path.h"
#include "game/roster/horses_data_manager.h"
#include "game/roster/roster_setup.h"
#include "game/scene_names.h"
#include "scenes/gameplay_scene.h"

namespace balance {
namespace {

void BuildStableRoster(engine::Scene& scene) {
  auto& manager = scene.CreateObject("HorsesDataManager")
                      .AddComponent<furlong::roster::HorsesDataManager>(scene.world().dataFolder());
  furlong::roster::SetUpHorsesDataManager(manager, furlong::ContentFolder(),
                                          furlong::scene::kHorseStable, scene.world().textures());
}

}  // namespace

LabFolder::LabFolder(const std::filesystem::path& workFolder, const std::string& name)
    : _path(workFolder / name) {
  // Leftovers would act as an old save, so they go first. A failed removal is ignored here, but a
  // failed creation throws.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
  std::filesystem::create_directories(_path);
}

LabFolder::~LabFolder() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

std::filesystem::path DefaultWorkFolder() {
  const std::filesystem::path memory = "/dev/shm";
  const auto base =
      engine::IsWritableFolder(memory) ? memory : std::filesystem::temp_directory_path();
  // The process id keeps labs running at the same time apart.
  return base / ("furlong-balance-" + std::to_string(::getpid()));
}

std::unique_ptr<engine::World> MakeLabWorld(const std::filesystem::path& dataFolder,
                                            uint64_t seed) {
  auto world = std::make_unique<engine::World>(
      engine::WorldSettings{.dataFolder = dataFolder, .seed = seed});
  world->RegisterScene(furlong::scene::kGameplay, scenes::BuildGameplay);
  world->RegisterScene(furlong::scene::kDerby, [](engine::Scene&) {});
  world->RegisterScene(furlong::scene::kHorseStable, BuildStableRoster);
  return world;
}

}  // namespace balance
