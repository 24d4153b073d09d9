#include "game/stable/timeline_manager.h"

#include "game/screen/screen_controller.h"

namespace furlong::stable {

void TimelineManager::Start() {
  BindSkipButton();
}

void TimelineManager::BindSkipButton() {
  if (SkipButton)
    ScreenController::AssignButtonFunctionality(*SkipButton, [this] { SkipCutscene(); });
}

void TimelineManager::PlayFromTimelines(engine::TimelineDirector& m_Director) {
  _playableDirector = &m_Director;
  m_Director.gameObject().SetActive(true);
  m_Director.Play();
  BindSkipButton();
}

void TimelineManager::SkipCutscene() {
  if (auto* director = _playableDirector.get())
    director->SetTime(director->duration - kSkipLeadSeconds);
}

void TimelineManager::SkipButtonHandler(bool skiable) {
  if (SkipButton) SkipButton->gameObject().SetActive(skiable);
}

void TimelineManager::isTimeLine(bool status) {
  _isTimelinePlaying = status;
  if (auto* director = _playableDirector.get()) director->gameObject().SetActive(status);
}

}  // namespace furlong::stable
