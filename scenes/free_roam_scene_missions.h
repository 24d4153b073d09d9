#pragma once

#include <filesystem>

#include "engine/scene.h"
#include "engine/tween_panel.h"
#include "engine/ui.h"

namespace scenes {

// "FreeRoamMeadow" with its missions: the meadow, then the people, triggers, dialogues,
// cut-scenes and activities of content/freeroam/missions.json, wired as it says.
void BuildMeadowWithMissions(engine::Scene& scene);
// The missions alone, over a meadow already built in the scene, from the shipped file or from
// `file`; a fault in the file fails the build with "<file>: <entry>: <problem>".
void BuildMeadowMissions(engine::Scene& scene);
void BuildMeadowMissions(engine::Scene& scene, const std::filesystem::path& file);

// The missions' screen parts, laid out over the free-roam HUD.
struct MissionScreen {
  engine::TweenPanel* dialogueBox;
  engine::Label* nameText;
  engine::Label* dialogueText;
  engine::Button* continueButton;
  engine::Group* fader;
  engine::Button* skipButton;
  engine::Label* caption;
  engine::GameObject* card;
  engine::Label* cardTitle;
  engine::Label* cardObjective;
};
MissionScreen BuildMissionScreen(engine::Scene& scene);
// A countdown at the top centre: the object `name` with its timer label "<name>Text", hidden.
engine::Label& BuildCountdownLabel(engine::Scene& scene, engine::GameObject& countdown);

}  // namespace scenes
