#include <string>

#include "engine/ref.h"
#include "engine/timeline.h"
#include "game/stable/timeline_controller.h"
#include "scenes/horse_stable_scene_parts.h"
#include "scenes/horse_stable_scene_widgets.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_parts {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::TimelineDirector;
using engine::Vec3;
using furlong::stable::TimelineManager;
using namespace stable_ui;

constexpr double kNewHorseSeconds = 4;
constexpr double kBreedingSeconds = 4.5;
constexpr double kWalkInSeconds = 1.6;
// The foal trots in once its parents have met.
constexpr double kFoalEntersAt = 1.9;
constexpr double kFoalArrivesAt = 3.4;
// A horse walks in from beyond the edge of the opening, this far in a stage's units.
constexpr float kWalkInFrom = 3.4f;
// The stud and the mare stand as the breeding pen shows them, the foal in front between them.
constexpr float kStudGroundX = 525;
constexpr float kMareGroundX = 755;
constexpr float kFoalGroundX = 640;
constexpr float kHoovesY = 540;
constexpr float kFoalHoovesY = 540;

Vec3 Beside(Vec3 position, float dx) {
  return {position.x + dx, position.y, position.z};
}

// Letterbox bands frame the cut-scene's horses and block the view beneath until it ends or is
// skipped; the cut-scene takes its camera under its own object. Playing shows the skip button,
// the end hides it and the cut-scene again.
TimelineDirector& CutsceneFrame(Scene& scene, const std::string& name, const std::string& caption,
                                const std::string& captionName, engine::Rect opening,
                                double seconds, TimelineManager& timelines) {
  auto& root = ui::Node(scene, nullptr, name, ui::Fill());
  auto& blocker = ui::Panel(scene, &root, name + "Blocker", ui::Fill(), {0, 0, 0, 0}, true);
  Backdrop(scene, &blocker, name + "Bands",
           {ui::theme::kNight, ui::theme::kNight, ui::theme::kNight}, opening);
  ui::Text(scene, &blocker, captionName, ui::TopLeft(240, opening.y - 130, 800, 80), caption, 44,
           ui::theme::kGold);
  scene.Find(name + "Camera")->SetParent(&root);

  auto& director = root.AddComponent<TimelineDirector>();
  director.duration = seconds;
  const engine::Ref<TimelineManager> manager = &timelines;
  director.played.AddListener([manager] {
    if (!manager) return;
    manager->isTimeLine(true);
    manager->SkipButtonHandler(true);
  });
  director.markers.push_back({seconds, {}});
  director.markers.back().reached.AddListener([manager] {
    if (!manager) return;
    manager->SkipButtonHandler(false);
    manager->isTimeLine(false);
  });
  root.SetActive(false);
  return director;
}

furlong::stable::TimelineController& Handle(Scene& scene, const std::string& name,
                                            TimelineDirector& director) {
  auto& handle = scene.CreateObject(name).AddComponent<furlong::stable::TimelineController>();
  handle.playableDirector = &director;
  return handle;
}

// The new horse walks in from the left.
void BuildNewHorseCutscene(Scene& scene, HorseStable& stable, TimelineManager& timelines,
                           const furlong::stable::StableTexts& texts) {
  auto& director = CutsceneFrame(scene, "newHorseCutscene", texts.newHorseCaption,
                                 "newHorseCaption", kHorseOpening, kNewHorseSeconds, timelines);
  const Vec3 standing = StageHorsePosition();
  director.moves.push_back({stable.timelineMaleHorse->gameObject(), 0, kWalkInSeconds,
                            Beside(standing, -kWalkInFrom), standing});
  stable.newHorseTimeline = &Handle(scene, "newHorseTimeline", director);
}

// The stud and the mare walk in from either side and meet; then their foal trots in.
void BuildBreedingCutscene(Scene& scene, HorseStable& stable, TimelineManager& timelines,
                           const furlong::stable::StableTexts& texts) {
  auto& director = CutsceneFrame(scene, "horseBreedCutscene", texts.foalBornCaption,
                                 "foalBornCaption", kHorseOpening, kBreedingSeconds, timelines);
  scene.Find(BreedCutsceneCast())->SetParent(&director.gameObject());
  const float zoom = kBreedingCutsceneZoom;
  const float walk = kWalkInFrom / zoom;
  const Vec3 stud = GroundOnStage(kStudGroundX, kHoovesY, 0, zoom);
  const Vec3 mare = GroundOnStage(kMareGroundX, kHoovesY, 0, zoom);
  const Vec3 foal = GroundOnStage(kFoalGroundX, kFoalHoovesY, 1, zoom);
  director.moves.push_back(
      {stable.timelineMaleHorse->gameObject(), 0, kWalkInSeconds, Beside(stud, -walk), stud});
  director.moves.push_back(
      {stable.timelineFemaleHorse->gameObject(), 0, kWalkInSeconds, Beside(mare, walk), mare});
  director.moves.push_back({stable.timelineFoal->gameObject(), kFoalEntersAt, kFoalArrivesAt,
                            Beside(foal, -walk), foal});
  stable.horseBreedTimeline = &Handle(scene, "horseBreedTimeline", director);
}

}  // namespace

void BuildCutscenes(Scene& scene, HorseStable& stable, TimelineManager& timelines,
                    const furlong::stable::StableTexts& texts) {
  BuildNewHorseCutscene(scene, stable, timelines, texts);
  BuildBreedingCutscene(scene, stable, timelines, texts);
  auto& skip =
      ui::MakeButton(scene, nullptr, "SkipButton", ui::TopLeft(1076, 640, 180, 60), "Skip >>");
  skip.gameObject().SetActive(false);
  timelines.SkipButton = &skip;
}

}  // namespace scenes::stable_parts
