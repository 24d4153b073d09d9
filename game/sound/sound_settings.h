#pragma once

#include "engine/world.h"

// The player's volumes, kept in the preference store and applied to what is heard: the
// listener's volume is every sound's, the music player's source the music's, and the effects'
// sources the effects'.
namespace furlong::sound {

struct Volumes {
  float all = 1;
  float music = 1;
  float effects = 1;
};

Volumes ReadVolumes(const engine::Prefs& prefs);

// Each sets the volume (0 to 1, clamped), saves it and makes it heard at once. The volume of
// every sound also stores "mute": 1 at 0, else 0.
void SetVolume(engine::World& world, float value);
void SetMusicVolume(engine::World& world, float value);
void SetEffectsVolume(engine::World& world, float value);

// Makes the saved volumes heard; the first scene calls it as the game starts.
void ApplyVolumes(engine::World& world);

}  // namespace furlong::sound
