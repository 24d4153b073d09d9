#pragma once

#include "engine/event.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/freeroam/singleton.h"

namespace furlong::freeroam {

enum class FadingMode { FadeOut = 0, FadeIn = 1 };

// The screen fader: covers the scene and blocks input while a fade runs.
//
//   step              | alpha                                   | blocks input
//   ------------------+-----------------------------------------+-------------
//   DoFading(Out)     | 1, shown                                | yes
//   DoFading(In)      | 0, shown                                | yes
//   `wait` seconds    | unchanged                               | yes
//   each frame        | toward 0 (Out) or 1 (In) by dt × Speed  | yes
//   reaches it        | exactly the target; OnFadeEnd fires     | no
class Fading : public engine::Component {
 public:
  static Fading* Instance() { return _instance.Get(); }

  bool InitFromGameManager = true;
  engine::Ref<engine::Group> Fader;
  bool FadeOutOnLoad = false;
  engine::Event<> OnFadeEnd;

  void Init();
  // Stops a running fade first. A speed of 0 or less lands at once.
  void DoFading(FadingMode Mode, float Speed, float wait);
  void DoFadingDo();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Fade(FadingMode mode, float speed, float wait);

  engine::RoutineId _running = 0;

  static inline thread_local Singleton<Fading> _instance;
};

// A fade wired from a scene event.
class FadeCall : public engine::Component {
 public:
  FadingMode Mode = FadingMode::FadeOut;
  float Speed = 1;
  float wait = 1;

  void Fade() const;
};

}  // namespace furlong::freeroam
