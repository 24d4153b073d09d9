#pragma once

#include <memory>
#include <vector>

#include "engine/render.h"
#include "engine/scene.h"
#include "game/derby/derby_tier.h"
#include "game/race/race_content.h"
#include "game/race/race_manager.h"
#include "game/stable/timeline_manager.h"

// The pieces the "Gameplay" builder puts together. Cameras are made in the order they take
// precedence: the player's, then the finish cameras, then the introductions.
namespace scenes::gameplay_parts {

using furlong::race::RaceContent;
using furlong::race::RaceManager;

// Physics layers: the rays of every sensor see the sensors and the rails.
inline constexpr int kSensorLayer = 9;
inline constexpr int kRailLayer = 10;
inline constexpr const char* kOpponentTag = "Opponent";

// A camera of the race on the object: the race's field of view, and a near plane a fifth of a
// metre away, as the course is laid out in units of 50 metres.
engine::Camera& AddRaceCamera(engine::GameObject& object);

// One scenery object and track path per course. Every course must hold the longest race run
// on it, and the run-out beyond.
void BuildCourses(engine::Scene& scene, RaceManager& race, const RaceContent& content);
// The player's racer in its lane, then the seven opponents in the others.
void BuildRacers(engine::Scene& scene, RaceManager& race, const RaceContent& content,
                 const std::shared_ptr<engine::Material>& coat);
void BuildFinishLine(engine::Scene& scene, RaceManager& race, const RaceContent& content);
// One fly-over per course, played by the scene's cut-scene player, and its skip button.
void BuildIntroductions(engine::Scene& scene, RaceManager& race,
                        furlong::stable::TimelineManager& timelines, const RaceContent& content);

// Place, distance and speed read-outs, and the stamina bar.
void BuildRaceDisplay(engine::Scene& scene, RaceManager& race);
// The held buttons and the pause button; the group shows once the race starts.
void BuildRaceControls(engine::Scene& scene, RaceManager& race);
void BuildStartupMeter(engine::Scene& scene, RaceManager& race);
void BuildPausePanel(engine::Scene& scene, RaceManager& race);
// The place, large over the finish camera, from the player's crossing to the leaderboard.
void BuildFinishBanner(engine::Scene& scene, RaceManager& race);
// Where every horse is over the last stretch, for finding the leaders the camera has lost.
void BuildPositionStrip(engine::Scene& scene, RaceManager& race);
// The leaderboard with the stars and the player's horse, and the reward panel over it.
void BuildResults(engine::Scene& scene, RaceManager& race,
                  const std::shared_ptr<engine::Material>& coat);

}  // namespace scenes::gameplay_parts
