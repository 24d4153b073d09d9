/*
 * Plays cut-scenes one director at a time and remembers the last, which skipping and hiding then
 * act on.
 */
#include "game/stable/timeline_manager.h"

#include "engine/ui.h"

namespace furlong::stable {

void TimelineManager::Start() {
  BindSkipButton();
}

void TimelineManager::BindSkipButton() {
  // The director is looked up at the click, so the button skips whichever cut-scene was played
  // last.
  Bind(SkipButton, [this] { SkipCutscene(); });
}

void TimelineManager::PlayFromTimelines(engine::TimelineDirector& m_Director) {
  _playableDirector = &m_Director;
  m_Director.gameObject().SetActive(true);
  m_Director.Play();
  BindSkipButton();
}

void TimelineManager::SkipCutscene() {
  // A 12-second cut-scene jumps to 11.9.
  if (auto* director = _playableDirector.get())
    director->SetTime(director->duration - kSkipLeadSeconds);
}

void TimelineManager::SkipButtonHandler(bool skiable) {
  SetShown(SkipButton, skiable);
}

void TimelineManager::isTimeLine(bool status) {
  _isTimelinePlaying = status;
  if (auto* director = _playableDirector.get()) director->gameObject().SetActive(status);
}

}  // namespace furlong::stable
