#pragma once

#include "game/scene_names.h"
#include "scenes/gameplay_scene.h"
#include "tests/support/horse_record.h"
#include "tests/support/scene_fixture.h"

namespace testing_support {

// The real race scene with one stable horse, past its first race, set up and waiting at the
// meter.
class RaceSceneFixture : public ActiveSceneFixture {
 protected:
  RaceSceneFixture() {
    SaveOwnedHorses(folder.Path(), {HorseRecord("Window Seat")});
    world.prefs().SetInt("FirstPlay", 1);
    world.RegisterScene(furlong::scene::kGameplay, scenes::BuildGameplay);
    world.LoadScene(furlong::scene::kGameplay);
    Seconds(0.6);
  }
};

}  // namespace testing_support
