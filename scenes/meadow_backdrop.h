#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/ui.h"

// The racecourse view behind the front-end screens: sky, hills, a rail and the track.
namespace scenes::ui {

engine::GameObject& MeadowBackdrop(engine::Scene& scene);

// A large title with a drop shadow, centred at the top of the canvas.
void TitleText(engine::Scene& scene, std::string name, float top, float height, std::string text,
               float fontSize);

// A button in one of the front end's colours.
engine::Button& ColouredButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                               engine::RectLayout layout, std::string caption,
                               engine::Color colour);

// A message panel whose close button hides it again, built hidden.
engine::GameObject& DismissablePanel(engine::Scene& scene, const std::string& name,
                                     std::string message, const std::string& closeName);

// Where a hint's target lies. A target on the left gets an arrow at the start of the text; the
// font has no other arrows, so the other hints sit right beside their targets.
enum class HintSide { Left, Above, Below };

// A large button whose caption is a label of its own, bigger than button captions are drawn.
engine::Button& BigButton(engine::Scene& scene, std::string name, engine::RectLayout layout,
                          std::string caption, engine::Color colour, float fontSize);

// A bright hint box that lets the pointer through to what it points at.
engine::GameObject& PointerHint(engine::Scene& scene, std::string name, engine::RectLayout layout,
                                const std::string& text, HintSide side);

}  // namespace scenes::ui
