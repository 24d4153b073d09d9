/*
 * Sets one audio source from the horse's cart speed on every update. Before the race starts, or
 * below the standing speed, a playing clip is stopped. Otherwise volume and pitch are set first,
 * and Play is called only when the clip is silent, so the loop is not restarted.
 */
#include "game/race/hoof_beats.h"

#include <algorithm>

#include "engine/world.h"
#include "game/sound/sound_settings.h"

namespace furlong::race {
namespace {

constexpr float kStandingSpeed = 0.005f;
constexpr float kQuietestShare = 0.25f;

}  // namespace

void HoofBeats::Update() {
  const Racer* horse = racer.get();
  engine::AudioSource* hooves = source.get();
  if (!horse || !hooves) return;
  const float speed = horse->racerDollyCart ? horse->racerDollyCart->speed : 0;
  if (!horse->raceStarted() || speed < kStandingSpeed) {
    if (hooves->isPlaying()) hooves->Stop();
    return;
  }
  // At a speed of 0.08 the share is 0.5, which gives 0.625 of the effects volume and a pitch of
  // 1.05.
  const float share = std::clamp(speed / kFullSpeed, 0.0f, 1.0f);
  hooves->loop = true;
  hooves->volume =
      sound::ReadVolumes(world().prefs()).effects * (kQuietestShare + (1 - kQuietestShare) * share);
  hooves->pitch = kSlowestPitch + (kQuickestPitch - kSlowestPitch) * share;
  if (!hooves->isPlaying()) hooves->Play();
}

}  // namespace furlong::race
