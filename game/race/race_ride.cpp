/*
 * Plays a whole race without a display loop of its own, stepping the world frame by frame while a
 * pilot acts before each step. The result comes from watching the player's racer for its stamina
 * and place, and from comparing the wallet before and after.
 */
#include "game/race/race_ride.h"

#include <algorithm>

#include "engine/ref.h"
#include "game/progress/wallet.h"
#include "game/race/racer.h"
#include "game/scene_names.h"

namespace furlong::race {
namespace {

constexpr double kFrame = 1.0 / 60;

bool InRace(const engine::World& world) {
  const engine::Scene* scene = world.ActiveScene();
  return scene && scene->name() == scene::kGameplay;
}

}  // namespace

RideResult RideRace(engine::World& world, const PilotPlan& plan, double cutOffSeconds) {
  const int32_t cashBefore = progress::Balance(world.prefs());
  world.LoadScene(scene::kGameplay);
  RacePilot pilot(world, plan);
  RideResult result;
  engine::Ref<Racer> player;
  double start = 0;
  double finish = -1;
  const auto frames = static_cast<int>(cutOffSeconds / kFrame);
  for (int frame = 0; frame < frames && InRace(world); ++frame) {
    pilot.BeforeFrame();
    world.Frame(kFrame);
    // Looked up once, after the first frame. Stamina is seeded here because a minimum taken
    // against the default 0 would stay at 0.
    if (!player) {
      const engine::GameObject* object = world.FindObject("racerPlayer");
      if (!object) break;
      player = object->GetComponent<Racer>();
      result.lowestStamina = player->GetStamina();
    }
    if (!player->raceStarted()) {
      // Moves along until the race starts, so the wait before the start is not counted.
      start = world.clock().time;
      continue;
    }
    // After the crossing, frames run on only so that the pilot can claim; leaving the gameplay
    // scene then ends the loop.
    if (finish >= 0) continue;
    result.lowestStamina = std::min(result.lowestStamina, player->GetStamina());
    if (player->GetRacerPosition() == 0) continue;
    result.place = player->GetRacerPosition();
    finish = world.clock().time;
    if (plan.claim == RewardClaim::kNone) break;
  }
  result.seconds = (finish >= 0 ? finish : world.clock().time) - start;
  result.coins = progress::Balance(world.prefs()) - cashBefore;
  return result;
}

}  // namespace furlong::race
