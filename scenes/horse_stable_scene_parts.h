#pragma once

#include <memory>

#include "engine/render.h"
#include "engine/scene.h"
#include "game/stable/horse_stable.h"
#include "game/stable/stable_content.h"
#include "game/stable/timeline_manager.h"

// The pieces the "HorseStable" builder puts together, in the order they are drawn.
namespace scenes::stable_parts {

using furlong::stable::HorseStable;

// The 3D stages, each seen by its own camera far from the others: one per stable slot, the
// training ground, the market, the two pens and the cut-scene stage. The stable's barn is the
// environment; every other stage brings its own backdrop with its camera.
void BuildStages(engine::Scene& scene, HorseStable& stable, size_t slotCount,
                 const std::shared_ptr<engine::Material>& coat);

// Where a stage's horse stands on its stage.
engine::Vec3 StageHorsePosition();
// Where on its stage a horse stands whose hooves its stage's camera shows at that canvas point,
// for a camera that shows horses `zoom` times a stage's size; a horse `nearer` to the camera is
// drawn over the others.
engine::Vec3 GroundOnStage(float canvasX, float canvasY, float nearer = 0, float zoom = 1);
// The breeding cut-scene shows its three horses in the opening every view keeps free, so its
// camera shows them smaller than the new-horse cut-scene's does.
inline constexpr float kBreedingCutsceneZoom = 0.55f;
// The object holding the breeding cut-scene's mare and foal on the cut-scene stage.
const char* BreedCutsceneCast();

// The controls of each view under its parent.
void BuildStableView(engine::Scene& scene, HorseStable& stable,
                     const furlong::stable::StableTexts& texts);
void BuildUpgradeView(engine::Scene& scene, HorseStable& stable);
void BuildMarketView(engine::Scene& scene, HorseStable& stable,
                     const furlong::stable::StableTexts& texts);
void BuildBreedingView(engine::Scene& scene, HorseStable& stable,
                       const furlong::stable::StableTexts& texts);
void BuildFoalView(engine::Scene& scene, HorseStable& stable,
                   const furlong::stable::StableTexts& texts);

// Back button and coins, shown over every view.
void BuildTopBar(engine::Scene& scene, HorseStable& stable);
void BuildTutorialPanels(engine::Scene& scene, HorseStable& stable,
                         const furlong::stable::StableTexts& texts);
// The refusal panels and the confirmation panels of the upgrade view and the foal pen.
void BuildPanels(engine::Scene& scene, HorseStable& stable,
                 const furlong::stable::StableTexts& texts);
// The new-horse and breeding cut-scenes over everything but the loading overlay, and their
// skip button.
void BuildCutscenes(engine::Scene& scene, HorseStable& stable,
                    furlong::stable::TimelineManager& timelines,
                    const furlong::stable::StableTexts& texts);

}  // namespace scenes::stable_parts
