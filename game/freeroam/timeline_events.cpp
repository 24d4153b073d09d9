/*
 * Hands characters to a cut-scene and takes them back as the cut-scene's object is enabled and
 * disabled. Turn passes the switch to each handler, which strips its figure of controller, foot
 * placement and parent, or restores them. While the cut-scene plays, LateUpdate moves the holder
 * along with the figure, ready for its return.
 */
#include "game/freeroam/timeline_events.h"

#include "engine/world.h"
#include "game/stable/timeline_manager.h"

namespace furlong::freeroam {

void TimelineEvents::OnEnable() {
  Turn(true);
  OnTimelineStart.Invoke();
}

void TimelineEvents::OnDisable() {
  Turn(false);
  OnTimelineEnd.Invoke();
}

void TimelineEvents::Turn(bool on) {
  engine::SetShown(Cameras, on);
  for (const auto& handler : OtherCharacters)
    if (TimelineHandler* found = handler.get()) found->IsTimeLine(on);
  if (stable::TimelineManager* manager = stable::TimelineManager::Instance())
    manager->SkipButtonHandler(on && SkipAble);
}

void TimelineHandler::TakeParts() {
  if (isInit) return;
  isInit = true;
  // Looked up once, on the first IsTimeLine call; until then isInit is false and LateUpdate does
  // nothing.
  _manager = stable::TimelineManager::Instance();
  if (engine::Animator* animator = m_Character.get())
    _groundAlignment = animator->gameObject().GetComponentInChildren<engine::FootPlacement>();
}

void TimelineHandler::IsTimeLine(bool timeline) {
  TakeParts();
  engine::Animator* animator = m_Character.get();
  if (!animator) return;
  // Taken only when none is held, so a repeated start cannot replace the saved controller.
  if (timeline && !_savedController) _savedController = animator->TakeController();
  if (!timeline && _savedController) {
    animator->SetController(std::move(*_savedController));
    _savedController.reset();
  }
  if (engine::FootPlacement* feet = _groundAlignment.get()) feet->SetEnabled(!timeline);
  engine::GameObject& character = animator->gameObject();
  if (timeline && character.parent()) {
    character.SetRootOf(character.scene());
    return;
  }
  if (timeline) return;
  gameObject().SetActive(false);
  character.SetParentKeepingWorldPose(&gameObject());
  gameObject().SetActive(true);
}

bool TimelineHandler::CutscenePlaying() const {
  const stable::TimelineManager* manager = _manager.get();
  return manager && manager->IsTimelinePlaying();
}

void TimelineHandler::LateUpdate() {
  engine::Animator* animator = m_Character.get();
  if (!isInit || !animator) return;
  engine::GameObject& character = animator->gameObject();
  if (CutscenePlaying()) {
    // The holder trails the figure, so zeroing the local position after the hand-back does not
    // pull the figure back to where the cut-scene began.
    gameObject().SetWorldPose(character.WorldPosition(), character.WorldRotation());
    return;
  }
  // Back with its holder: it stands on the holder's spot, upright.
  if (character.parent() != &gameObject()) return;
  character.localPosition = {};
  engine::Quat rotation = character.localRotation;
  rotation.y = 0;
  // Clearing y shortens the quaternion, so it is scaled back to unit length.
  character.localRotation = engine::NormalizedQuat(rotation);
}

}  // namespace furlong::freeroam
