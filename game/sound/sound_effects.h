#pragma once

#include "engine/audio.h"
#include "engine/instance.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "game/sound/sound_effect.h"

namespace furlong::sound {

// Plays the one-shot sound effects at the effects volume, one source each, and the press of
// every button that is heard. It lives with the music player and survives every scene load.
// Without one, as a scene started on its own has, effects are silent.
class SoundEffects : public engine::Component {
 public:
  // The first one created keeps the place while it lives.
  static SoundEffects* Instance() { return _instance.Get(); }
  // Plays the effect through the instance, if there is one.
  static void PlayEffect(SoundEffect effect);

  // An effect already started in this frame is not started again, so that several causes of
  // one moment sound once.
  void Play(SoundEffect effect);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::AudioSource* SourceOf(SoundEffect effect);

  static inline thread_local engine::FirstInstance<SoundEffects> _instance;
};

}  // namespace furlong::sound
