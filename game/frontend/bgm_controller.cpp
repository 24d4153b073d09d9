/*
 * Plays looping music tracks through one audio source that is kept across scene loads, with a
 * static entry for callers that hold no player.
 */
#include "game/frontend/bgm_controller.h"

#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "game/sound/sound_settings.h"

namespace furlong::frontend {

void BGMController::ChangeTrackOfInstance(int index) {
  BGMController* player = Instance();
  if (!player) {
    engine::LogError("BGM not found");
    return;
  }
  player->ChangeTrack(index);
}

void BGMController::ChangeTrack(int index) {
  // With three clips, 0 to 2 pass; the sign is tested before the cast.
  if (index < 0 || static_cast<size_t>(index) >= clips.size()) {
    engine::LogError("BGM has no track " + std::to_string(index));
    return;
  }
  if (!audioSource) {
    engine::LogError("BGM has no audio source");
    return;
  }
  audioSource->clip = clips[static_cast<size_t>(index)];
  audioSource->loop = true;
  audioSource->Play();
}

void BGMController::Start() {
  // The source must be found before ChangeTrack, which refuses to play without one.
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  if (audioSource) audioSource->volume = sound::ReadVolumes(world().prefs()).music;
  world().DontDestroyOnLoad(gameObject());
  ChangeTrack(0);
}

}  // namespace furlong::frontend
