/*
 * Runs a screen fade as one coroutine at a time: the ways to start a fade end in DoFading, which
 * replaces the one still running. Init comes from the game manager's joined step or from Start, as
 * InitFromGameManager chooses.
 */
#include "game/freeroam/fading.h"

#include "engine/log.h"
#include "engine/math.h"
#include "engine/world.h"
#include "game/freeroam/game_manager.h"

namespace furlong::freeroam {

void Fading::Awake() {
  _instance.Register(*this);
  if (!InitFromGameManager) return;
  GameManager::JoinInitAll(*this, "Fading", [this] { Init(); });
}

void Fading::Start() {
  if (!InitFromGameManager) Init();
}

void Fading::Init() {
  if (FadeOutOnLoad) DoFadingDo();
}

void Fading::DoFadingDo() {
  DoFading(FadingMode::FadeOut, 1, 1);
}

void Fading::DoFading(FadingMode Mode, float Speed, float wait) {
  StopRoutine(_running);
  _running = StartRoutine(Fade(Mode, Speed, wait));
}

engine::Routine Fading::Fade(FadingMode mode, float speed, float wait) {
  engine::Group* fader = Fader.get();
  if (!fader) co_return;
  const float target = mode == FadingMode::FadeOut ? 0.0f : 1.0f;
  fader->blocksRaycasts = true;
  // Starts at the opposite end: a fade out, with target 0, begins at alpha 1.
  fader->alpha = 1 - target;
  fader->gameObject().SetActive(true);
  co_await engine::WaitSeconds(wait);
  // Moves onto the target rather than past it, so every fade ends and lets input through.
  while (fader->alpha != target && speed > 0) {
    co_await engine::NextFrame();
    // The fader may be destroyed while the routine is suspended, so the reference is checked
    // before the raw pointer is used again.
    if (!Fader) co_return;
    // At speed 2, a frame of 0.1 seconds moves alpha by 0.2.
    fader->alpha = engine::MoveTowards(fader->alpha, target,
                                       static_cast<float>(world().clock().deltaTime) * speed);
  }
  fader->alpha = target;
  fader->blocksRaycasts = false;
  OnFadeEnd.Invoke();
}

void FadeCall::Fade() const {
  if (Fading* fading = Fading::Instance()) fading->DoFading(Mode, Speed, wait);
}

}  // namespace furlong::freeroam
