#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/ui.h"

// Small builders for the panels the engine shows by itself over any scene.
namespace engine::detail {

// Stretches over the whole parent.
RectLayout Fill();
// A fixed size at an anchor of the parent, offset from it.
RectLayout At(float anchorX, float anchorY, float x, float y, float width, float height);
GameObject& Node(Scene& scene, GameObject* parent, std::string name, RectLayout layout);
// A hidden root that stops the pointer from reaching what lies beneath it.
GameObject& Backdrop(Scene& scene, std::string name, RectLayout layout, Color color);
Label& Text(Scene& scene, GameObject& parent, std::string name, RectLayout layout, std::string text,
            float fontSize, Color color);
Button& MakeButton(Scene& scene, GameObject& parent, std::string name, RectLayout layout,
                   std::string caption, Color color);

}  // namespace engine::detail
