/*
 * Assembles the race scene around one RaceManager. The content and the horse data are loaded
 * first, then the manager takes its tiers and meter speeds, and the part builders run in turn,
 * storing in the manager's fields references to what they make. Those fields are also how one
 * builder reaches another's work.
 */
#include "scenes/gameplay_scene.h"

#include <memory>

#include "engine/world.h"
#include "game/content_path.h"
#include "game/derby/derby_content.h"
#include "game/race/race_content.h"
#include "game/race/race_manager.h"
#include "game/race/racers_ai_manager.h"
#include "game/roster/horses_data_manager.h"
#include "game/roster/roster_setup.h"
#include "game/scene_names.h"
#include "game/stable/timeline_manager.h"
#include "scenes/gameplay_scene_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

using namespace gameplay_parts;

void BuildGameplay(engine::Scene& scene) {
  const auto contentFolder = furlong::ContentFolder();
  const RaceContent content = furlong::race::LoadRaceContent(contentFolder);

  auto& horses = scene.CreateObject("HorsesDataManager")
                     .AddComponent<furlong::roster::HorsesDataManager>(scene.world().dataFolder());
  // Comes before the coat, which takes its texture from this manager's horseColours.
  furlong::roster::SetUpHorsesDataManager(horses, contentFolder, furlong::scene::kGameplay,
                                          scene.world().textures());

  auto& race = scene.CreateObject("RaceManager").AddComponent<RaceManager>();
  race.tiers = furlong::derby::LoadDerbyTiers(contentFolder);
  race.minStartingSpeed = content.startupMeter.minStartingSpeed;
  race.maxStartingSpeed = content.startupMeter.maxStartingSpeed;
  race.startupMeterSpeed = content.startupMeter.startupMeterSpeed;
  scene.CreateObject("RacersAIManager").AddComponent<furlong::race::RacersAIManager>();
  auto& timelines =
      scene.CreateObject("TimelineManager").AddComponent<furlong::stable::TimelineManager>();

  // Every racer's model starts from this coat; set-up dresses each in its horse's.
  auto coat = std::make_shared<engine::Material>();
  coat->name = "horseCoat";
  // Needs at least one horse texture in the list; the first one fills both slots.
  coat->SetTexture(engine::kMainTexSlot, horses.horseColours.horseTexture.front());
  coat->SetTexture(engine::kMatCapMaskSlot, horses.horseColours.horseTexture.front());

  // Keep this order. Racers, finish line and introductions create their cameras in order of
  // precedence, and BuildRaceControls hangs the pause button on the display that BuildRaceDisplay
  // stores in the manager.
  BuildCourses(scene, race, content);
  BuildRacers(scene, race, content, coat);
  BuildFinishLine(scene, race, content);
  BuildIntroductions(scene, race, timelines, content);
  BuildRaceDisplay(scene, race);
  BuildStartupMeter(scene, race);
  BuildRaceControls(scene, race);
  BuildPositionStrip(scene, race);
  BuildFinishBanner(scene, race);
  BuildResults(scene, race, coat);
  BuildPausePanel(scene, race);
  // Made after the other screen parts so that it is drawn over them.
  race.loading = &ui::LoadingOverlay(scene, nullptr);
}

}  // namespace scenes
