#include "engine/ref.h"
#include "engine/timeline.h"
#include "game/stable/timeline_controller.h"
#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_parts {
namespace {

using engine::Scene;
using furlong::stable::TimelineManager;
using namespace stable_ui;

constexpr double kCutsceneSeconds = 4;
constexpr double kWalkInSeconds = 1.6;
// The new horse walks in from beyond the left edge of the opening.
constexpr float kWalkInFrom = -3.4f;

}  // namespace

// Letterbox bands frame the new horse as it walks in; they block the view beneath until the
// cut-scene ends or is skipped.
void BuildNewHorseCutscene(Scene& scene, HorseStable& stable, TimelineManager& timelines,
                           const furlong::stable::StableTexts& texts) {
  auto& root = ui::Node(scene, nullptr, "newHorseCutscene", ui::Fill());
  auto& blocker =
      ui::Panel(scene, &root, "newHorseCutsceneBlocker", ui::Fill(), {0, 0, 0, 0}, true);
  Backdrop(scene, &blocker, "newHorseCutsceneBands",
           {palette::kNight, palette::kNight, palette::kNight});
  ui::Text(scene, &blocker, "newHorseCaption", ui::TopLeft(240, 70, 800, 80), texts.newHorseCaption,
           44, palette::kGold);
  scene.Find("newHorseCutsceneCamera")->SetParent(&root);

  auto& director = root.AddComponent<engine::TimelineDirector>();
  director.duration = kCutsceneSeconds;
  const engine::Vec3 standing = StageHorsePosition();
  director.moves.push_back({stable.timelineMaleHorse->gameObject(),
                            0,
                            kWalkInSeconds,
                            {standing.x + kWalkInFrom, standing.y, standing.z},
                            standing});
  const engine::Ref<TimelineManager> manager = &timelines;
  director.played.AddListener([manager] {
    if (!manager) return;
    manager->isTimeLine(true);
    manager->SkipButtonHandler(true);
  });
  director.markers.push_back({kCutsceneSeconds, {}});
  director.markers.back().reached.AddListener([manager] {
    if (!manager) return;
    manager->SkipButtonHandler(false);
    manager->isTimeLine(false);
  });
  root.SetActive(false);

  auto& skip =
      ui::MakeButton(scene, nullptr, "SkipButton", ui::TopLeft(1076, 640, 180, 60), "Skip >>");
  skip.gameObject().SetActive(false);
  timelines.SkipButton = &skip;

  auto& handle =
      scene.CreateObject("newHorseTimeline").AddComponent<furlong::stable::TimelineController>();
  handle.playableDirector = &director;
  stable.newHorseTimeline = &handle;
}

}  // namespace scenes::stable_parts
