#include "app/gait_clock.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app {
namespace {

// Faster than any horse: a jump from one place to another, as a scene sets its horses out.
constexpr float kTeleportMetresPerSecond = 40;
constexpr float kSpeedSmoothing = 6;  // per second
// A standing horse's small moves step this often, so that a screen on which nothing else
// moves presents new frames at this low rate only.
constexpr double kStandingStepsPerSecond = 8;

float Wrap(float phase) {
  return phase - std::floor(phase);
}

}  // namespace

HorsePose GaitClock::Advance(const engine::GameObject& horse, engine::Vec3 position, double time,
                             float metresPerUnit) {
  Track& track = _tracks[&horse];
  if (track.horse.expired() || track.horse.lock().get() != &horse) {
    // A new horse, or a new one where a destroyed one lived: each starts its own clock.
    track = Track{horse.weak_from_this(),
                  position,
                  time,
                  0,
                  0,
                  static_cast<float>(std::hash<std::string>{}(horse.name) % 1000) / 100};
  }
  const auto elapsed = static_cast<float>(time - track.time);
  if (elapsed > 0) {
    const float measured = (position - track.position).Length() * metresPerUnit / elapsed;
    if (measured < kTeleportMetresPerSecond)
      track.speed += (measured - track.speed) * std::min(1.0f, elapsed * kSpeedSmoothing);
    track.position = position;
    track.time = time;
  }
  const Gait gait = GaitForSpeed(track.speed);
  track.phase = Wrap(track.phase + std::max(0.0f, elapsed) * StrideFrequency(gait, track.speed));
  const double standing =
      std::floor((time + track.clockOffset) * kStandingStepsPerSecond) / kStandingStepsPerSecond;
  return {gait, track.phase, static_cast<float>(standing)};
}

void GaitClock::ForgetBefore(double time) {
  std::erase_if(_tracks, [&](const auto& entry) { return entry.second.time < time; });
}

}  // namespace app
