#pragma once

#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/sdk/ad_format.h"
#include "engine/ui.h"

// The UI objects the simulated ad network shows. Each is built hidden in the scene given.
namespace engine::sdk::detail {

inline constexpr const char* kCloseButtonName = "adCloseButton";

struct FullScreenAdPanel {
  Ref<GameObject> root;
  Ref<Label> format;
  Ref<Label> countdown;
  Ref<Button> creative;
  Ref<Button> close;
};
// "Advertisement", the format, a creative to tap, a countdown and the close button.
FullScreenAdPanel BuildFullScreenAdPanel(Scene& scene);

struct ViewAdPanel {
  Ref<GameObject> root;
  Ref<Button> creative;
  // Active only while the ad is expanded to the full screen.
  Ref<Button> close;
  RectLayout placed;
};
ViewAdPanel BuildViewAdPanel(Scene& scene, AdFormat format, AdPosition position);
// Grows the view to the full screen with its close button, or puts it back in its place.
void SetExpanded(ViewAdPanel& panel, bool expanded);

struct DebuggerPanel {
  Ref<GameObject> root;
  Ref<Label> text;
  Ref<Button> close;
};
DebuggerPanel BuildDebuggerPanel(Scene& scene);

}  // namespace engine::sdk::detail
