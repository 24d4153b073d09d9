#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui.h"

namespace furlong::freeroam {

// One step of scene wiring: an operation on a named object, with an optional argument (a
// number, or the name of another object).
struct OperationContent {
  std::string op;
  std::string on;
  std::optional<float> number;
  std::string object;
  // Where it sits in the file, for errors: "activities[0].onInit[1]".
  std::string entry;
};
using Operations = std::vector<OperationContent>;

struct PlaceContent {
  engine::Vec3 position;
  float yaw = 0;
};

// A person of the meadow: a figure with its animation states, idling in its default state.
struct PersonContent {
  std::string name;
  std::string characterName;
  PlaceContent place;
  engine::Color color;
  std::vector<std::string> states;
  std::string defaultState;
};

struct SpotContent {
  std::string name;
  PlaceContent place;
};

// A camera that looks from `position` at `lookAt`.
struct ShotContent {
  std::string name;
  engine::Vec3 position;
  engine::Vec3 lookAt;
  float fieldOfView = 22;
};

struct ActionContent {
  std::string name;
  std::string actor;
  std::string state;
  std::string spot;
  bool lerp = false;
  Operations onStart;
  Operations onStop;
};

struct LineContent {
  std::string text;
  std::string action;
  Operations events;
};

struct DialogueContent {
  std::string name;
  std::string speaker;
  std::string focus;
  float fieldOfView = 22;
  std::vector<LineContent> lines;
  Operations onEnd;
};

// A trigger volume; with a caption it also holds a one-shot action button.
struct TriggerContent {
  std::string name;
  // The activity it belongs to, shown and hidden with it; empty for none.
  std::string activity;
  engine::Vec3 position;
  engine::Vec3 size;
  bool shown = true;
  std::string caption;
  // Whose colliders set it off, by tag.
  std::vector<std::string> tags{"Player"};
  Operations onEnter;
  Operations onExit;
  Operations onButton;
};

// A delay before its events; with a timer it counts down on screen.
struct CountdownContent {
  std::string name;
  bool timer = true;
  Operations onDone;
};

struct CutMoveContent {
  std::string target;
  double start = 0, end = 0;
  engine::Vec3 from, to;
};
struct CutTurnContent {
  std::string target;
  double start = 0, end = 0;
  float fromYaw = 0, toYaw = 0;
};
struct CutStateContent {
  std::string target;
  double start = 0;
  std::string state;
};
struct CutTextContent {
  double start = 0;
  std::string text;
};
struct CutShowContent {
  std::string target;
  double start = 0, end = 0;
};
struct CutTimeScaleContent {
  double start = 0, end = 0;
  float scale = 1;
};

// A cut-scene: its camera, the people handed to it, and its tracks.
struct CutsceneContent {
  std::string name;
  double duration = 1;
  bool skippable = false;
  std::string camera;
  std::vector<std::string> characters;
  std::vector<CutMoveContent> moves;
  std::vector<CutTurnContent> turns;
  std::vector<CutStateContent> states;
  std::vector<CutTextContent> texts;
  std::vector<CutShowContent> shows;
  std::vector<CutTimeScaleContent> timeScales;
  Operations onStart;
  Operations onEnd;
};

struct ActivityContent {
  std::string name;
  int levelIndex = 0;
  int cash = 100;
  std::string spot;
  float initDelay = 0;
  std::string title;
  std::string objective;
  Operations onInit;
  Operations onComplete;
  Operations onFailed;
};

// The meadow's missions, as content/freeroam/missions.json gives them.
struct MissionsContent {
  std::vector<PersonContent> people;
  std::vector<SpotContent> spots;
  std::vector<ShotContent> shots;
  std::vector<ActionContent> actions;
  std::vector<DialogueContent> dialogues;
  std::vector<TriggerContent> triggers;
  std::vector<CountdownContent> countdowns;
  std::vector<CutsceneContent> cutscenes;
  std::vector<ActivityContent> activities;
  Operations firstVisit;
  // The player character's name in dialogue.
  std::string playerName;
  std::string doneTitle;
  std::string doneObjective;
};

// Throws the content error "<file>: <entry>: <problem>".
MissionsContent ReadMissionsContent(const std::filesystem::path& file);

}  // namespace furlong::freeroam
