#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui.h"
#include "engine/ui_input.h"
#include "game/roster/horse_data.h"
#include "game/scene_names.h"
#include "game/services/analytics/vel_analytics.h"
#include "scenes/derby_scene.h"
#include "tests/support/scene_fixture.h"

namespace furlong::derby {

// The real "Derby" scene over a fresh data folder, played through the pointer a person uses.
// The scenes it leaves for are empty stand-ins, and the analytics service lives in the
// persistent scene, as the splash leaves it.
class DerbySceneTest : public testing_support::ActiveSceneFixture {
 protected:
  // Covers the loading overlay after the start-up and after a panel change.
  static constexpr double kSettle = 0.6;

  DerbySceneTest() {
    world.RegisterScene(furlong::scene::kDerby, scenes::BuildDerby);
    for (const char* name :
         {furlong::scene::kModeSelection, furlong::scene::kHorseStable, furlong::scene::kGameplay})
      world.RegisterScene(name, [](engine::Scene&) {});
    world.CreateObject("Services").AddComponent<services::VelAnalytics>();
  }

  // Loads the scene and waits out its start-up.
  void Visit() {
    world.LoadScene(furlong::scene::kDerby);
    Seconds(kSettle);
  }

  engine::ClickOutcome TryClick(std::string_view name) {
    return pointer.Click(Part<engine::Button>(name));
  }
  // A click that must land, then the time the screen's overlay takes to go.
  void Click(std::string_view name) {
    ASSERT_EQ(TryClick(name), engine::ClickOutcome::Clicked) << name;
    Seconds(kSettle);
  }

  bool Sent(std::string_view event) const {
    return log.Contains("Analytics event: " + std::string(event));
  }
  int32_t Pref(std::string_view key) { return world.prefs().GetInt(key, -1); }
};

}  // namespace furlong::derby
