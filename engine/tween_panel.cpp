/*
 * Drives a panel from one number, its openness. Play picks the direction, Update steps the number
 * towards that end, and Apply derives position, alpha and input flags from it, so reversing midway
 * continues from where the panel is.
 */
#include "engine/tween_panel.h"

#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {

void TweenPanel::Awake() {
  if (const auto* rect = gameObject().GetComponent<UiRect>()) _openPosition = rect->layout.position;
  Apply();
}

void TweenPanel::Play(std::string_view animation) {
  if (animation != kOpen && animation != kClose) {
    LogError("TweenPanel " + gameObject().name + ": no animation named '" + std::string(animation) +
             "'");
    return;
  }
  _playing = std::string(animation);
}

void TweenPanel::Complete() {
  if (_playing.empty()) return;
  // Target depends on the running name, so it must be read before the name is cleared.
  _openness = Target();
  _playing.clear();
  Apply();
}

void TweenPanel::Update() {
  if (_playing.empty()) return;
  // A frame of 0.03 with a duration of 0.3 moves a tenth of the way; a duration of zero or less
  // finishes in one frame.
  const float step = duration > 0 ? static_cast<float>(world().clock().deltaTime) / duration : 1;
  _openness = MoveTowards(_openness, Target(), step);
  if (_openness == Target()) _playing.clear();
  Apply();
}

void TweenPanel::Apply() {
  // With an offset of 120 and an openness of 0.25, the panel sits 90 away from its open place.
  if (auto* rect = gameObject().GetComponent<UiRect>())
    rect->layout.position = _openPosition + closedOffset * (1 - _openness);
  if (auto* group = gameObject().GetComponent<Group>()) {
    group->alpha = _openness;
    group->blocksRaycasts = _openness > 0;
    group->interactable = _openness == 1;
  }
}

}  // namespace engine
