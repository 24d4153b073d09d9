/*
 * Shows a full-screen notice about a failed save. The panel is looked up by name and built only
 * when the scene has none, then each call rewires its OK button and makes it visible.
 */
#include "engine/detail/save_failure_panel.h"

#include <utility>

#include "engine/detail/panel_parts.h"

namespace engine::detail {
namespace {

constexpr Color kScreen{0.05f, 0.06f, 0.09f, 1};
constexpr Color kLightText{0.96f, 0.96f, 0.98f, 1};
constexpr Color kOkButton{0.93f, 0.93f, 0.93f, 1};

GameObject& BuildPanel(Scene& scene) {
  auto& root = Backdrop(scene, kSaveFailedPanelName, Fill(), kScreen);
  Text(scene, root, "saveFailedTitle", At(0.5f, 0.5f, 0, -150, 900, 70), "Progress not saved", 48,
       kLightText);
  Text(scene, root, "saveFailedText", At(0.5f, 0.5f, 0, -20, 1000, 140),
       "The game could not write your last action to the disk, so it has been undone.\n"
       "The disk may be full: free some space, then press OK to go on.",
       26, kLightText);
  MakeButton(scene, root, kSaveFailedOkButtonName, At(0.5f, 0.5f, 0, 130, 220, 72), "OK",
             kOkButton);
  return root;
}

}  // namespace

void ShowSaveFailurePanel(Scene& scene, std::function<void()> onOk) {
  GameObject* panel = scene.Find(kSaveFailedPanelName);
  if (!panel) panel = &BuildPanel(scene);
  if (GameObject* ok = scene.Find(kSaveFailedOkButtonName)) {
    auto& onClick = ok->GetComponent<Button>()->onClick;
    // Without this, the onOk of an earlier call would run again on the next press.
    onClick.RemoveAllListeners();
    onClick.AddListener([panel = Ref<GameObject>(panel), onOk = std::move(onOk)] {
      // Hiding comes before onOk, so if onOk shows the panel again, it stays visible.
      if (panel) panel->SetActive(false);
      onOk();
    });
  }
  panel->SetActive(true);
}

}  // namespace engine::detail
