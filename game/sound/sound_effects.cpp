/*
 * Plays effects through child audio sources that are found by clip name. A request passes from
 * PlayEffect or the button listener to Play, which gets its source from SourceOf.
 */
#include "game/sound/sound_effects.h"

#include <string>

#include "engine/world.h"
#include "game/sound/sound_settings.h"

namespace furlong::sound {

void SoundEffects::PlayEffect(SoundEffect effect) {
  if (SoundEffects* effects = Instance()) effects->Play(effect);
}

void SoundEffects::Awake() {
  // A losing copy stops here, so a button press has one listener from this class.
  if (!_instance.Claim(this)) return;
  // The listener holds a Ref instead of a bare pointer, so it can tell when the component is gone.
  world().buttonPressed().AddListener(
      [self = engine::Ref<SoundEffects>(this)](engine::Button& button) {
        if (self && self->isActiveAndEnabled() && button.clickSound)
          self->Play(SoundEffect::ButtonPress);
      });
}

void SoundEffects::Start() {
  if (Instance() == this) world().DontDestroyOnLoad(gameObject());
}

void SoundEffects::Play(SoundEffect effect) {
  engine::AudioSource* source = SourceOf(effect);
  const uint64_t frame = world().clock().frameCount;
  // The play count is tested so that a source that never played is not skipped on its frame number
  // alone.
  if (source->playCount() > 0 && source->playedInFrame() == frame) return;
  // Reading the volume at each play lets a changed setting reach the next sound.
  source->volume = ReadVolumes(world().prefs()).effects;
  source->Play();
}

// One child per effect, made when the effect is first played.
engine::AudioSource* SoundEffects::SourceOf(SoundEffect effect) {
  const std::string clip(ClipOf(effect));
  if (engine::GameObject* child = gameObject().FindChild(clip))
    if (auto* source = child->GetComponent<engine::AudioSource>()) return source;
  auto& child = world().CreateObject(clip, &gameObject());
  auto& source = child.AddComponent<engine::AudioSource>();
  source.clip = clip;
  return &source;
}

}  // namespace furlong::sound
