/*
 * Assembles the stable screen in one pass: it loads the content, creates the controllers that hold
 * the screen's state, then hands the same HorseStable to one builder after another. The builders
 * take the scene and that controller, and what they create is linked through its fields, so a
 * later builder can rely on what an earlier one stored there.
 */
#include "scenes/horse_stable_scene.h"

#include <memory>

#include "engine/render.h"
#include "engine/world.h"
#include "game/content_path.h"
#include "game/roster/horses_data_manager.h"
#include "game/roster/roster_setup.h"
#include "game/scene_names.h"
#include "game/stable/stable_content.h"
#include "game/stable/timeline_manager.h"
#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

// The material every horse model starts from, before it is dressed as a horse.
std::shared_ptr<engine::Material> StartingCoat(const furlong::roster::HorseColours& colours) {
  auto coat = std::make_shared<engine::Material>();
  coat->name = "horseCoat";
  // One texture fills both the main and the mask slot. The list of horse textures must not be
  // empty, because front() on an empty container is undefined.
  coat->SetTexture(engine::kMainTexSlot, colours.horseTexture.front());
  coat->SetTexture(engine::kMatCapMaskSlot, colours.horseTexture.front());
  return coat;
}

}  // namespace

// Objects are created back to front: the stages with their backdrops, the views, the top bar,
// the hints and panels, the cut-scene and, over everything, the loading overlay.
void BuildHorseStable(engine::Scene& scene) {
  const auto contentFolder = furlong::ContentFolder();
  const furlong::stable::StableContent content = furlong::stable::LoadStableContent(contentFolder);
  auto& manager = scene.CreateObject("horsesDataManager")
                      .AddComponent<furlong::roster::HorsesDataManager>(scene.world().dataFolder());
  // Comes before the stages are built, since their starting coat is made from this manager's
  // horseColours.
  furlong::roster::SetUpHorsesDataManager(manager, contentFolder, furlong::scene::kHorseStable,
                                          scene.world().textures());
  auto& timelines =
      scene.CreateObject("timelineManager").AddComponent<furlong::stable::TimelineManager>();
  auto& stable = scene.CreateObject("horseStable").AddComponent<furlong::stable::HorseStable>();
  stable.stableSlotPrices = content.stableSlotPrices;

  using namespace stable_parts;
  BuildStages(scene, stable, content.stableSlotPrices.size(), StartingCoat(manager.horseColours));
  BuildStableView(scene, stable, content.texts);
  BuildUpgradeView(scene, stable);
  BuildMarketView(scene, stable, content.texts);
  BuildBreedingView(scene, stable, content.texts);
  BuildFoalView(scene, stable, content.texts);
  BuildTopBar(scene, stable);
  BuildTutorialPanels(scene, stable, content.texts);
  BuildPanels(scene, stable, content.texts);
  // Needs the horses and cameras to exist already: it dereferences the stable's timeline horses
  // and foal and finds its cameras by name.
  BuildCutscenes(scene, stable, timelines, content.texts);

  auto& loading = ui::LoadingOverlay(scene, nullptr);
  loading.AddComponent<stable_ui::SelfHidingOverlay>().screen = &stable;
  stable.loading = &loading;
}

}  // namespace scenes
