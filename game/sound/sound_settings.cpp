/*
 * Keeps the volumes in the prefs as whole percents and hands them out as shares from 0 to 1. The
 * setters for overall and music volume save and also apply the value at once, while the effects
 * volume is only saved because SoundEffects reads it at each play. ApplyVolumes puts the saved
 * overall and music volumes into effect.
 */
#include "game/sound/sound_settings.h"

#include <algorithm>
#include <cmath>

#include "game/frontend/bgm_controller.h"
#include "game/progress/pref_keys.h"

namespace furlong::sound {
namespace {

constexpr float kPercent = 100;

float Share(const engine::Prefs& prefs, const progress::PrefKey& key) {
  // A stored 150 becomes 1.5 and is clamped to 1, so an out-of-range pref cannot over-amplify.
  return std::clamp(static_cast<float>(progress::Read(prefs, key)) / kPercent, 0.0f, 1.0f);
}

void Save(engine::Prefs& prefs, const progress::PrefKey& key, float value) {
  // Rounds to the nearest percent: 0.356 is saved as 36 and reads back as 0.36.
  progress::Write(prefs, key, static_cast<int32_t>(std::lround(value * kPercent)));
}

void HearMusicAt(float volume) {
  if (auto* player = frontend::BGMController::Instance(); player && player->audioSource)
    player->audioSource->volume = volume;
}

}  // namespace

Volumes ReadVolumes(const engine::Prefs& prefs) {
  return {Share(prefs, progress::kVolume), Share(prefs, progress::kMusicVolume),
          Share(prefs, progress::kEffectsVolume)};
}

void SetVolume(engine::World& world, float value) {
  const float volume = std::clamp(value, 0.0f, 1.0f);
  world.audioListener().volume = volume;
  Save(world.prefs(), progress::kVolume, volume);
  // Mute is written on every call, so raising the volume from 0 also clears it.
  progress::Write(world.prefs(), progress::kMute, value <= 0 ? 1 : 0);
}

void SetMusicVolume(engine::World& world, float value) {
  const float volume = std::clamp(value, 0.0f, 1.0f);
  Save(world.prefs(), progress::kMusicVolume, volume);
  HearMusicAt(volume);
}

void SetEffectsVolume(engine::World& world, float value) {
  Save(world.prefs(), progress::kEffectsVolume, std::clamp(value, 0.0f, 1.0f));
}

void ApplyVolumes(engine::World& world) {
  const Volumes volumes = ReadVolumes(world.prefs());
  world.audioListener().volume = volumes.all;
  HearMusicAt(volumes.music);
}

}  // namespace furlong::sound
