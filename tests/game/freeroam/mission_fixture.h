#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ui.h"
#include "engine/world.h"
#include "game/freeroam/activity_manager.h"
#include "game/freeroam/game_manager.h"
#include "game/freeroam/ui_manager.h"
#include "game/progress/pref_keys.h"
#include "game/scene_names.h"
#include "scenes/register_scenes.h"
#include "tests/support/scene_fixture.h"

namespace freeroam_test {

// The free-roam level with its meadow and missions as the game builds them, on a meadow visited
// before (no fly-over), stepped until the first mission has started and the fade from black
// lets the pointer through.
class MissionFixture : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    scenes::RegisterAllScenes(world);
    world.prefs().SetInt(furlong::progress::kFreeRoamVisited.name, 1);
    world.prefs().SetInt(furlong::progress::kActivity.name, firstActivity);
    world.LoadScene(furlong::scene::kFreeRoam);
    Seconds(2.5);
  }

  // Any object of the loaded scenes, shown or hidden.
  engine::GameObject& Obj(std::string_view name) const {
    engine::GameObject* found = nullptr;
    world.ForEachObject([&](engine::GameObject& object) {
      if (!found && object.name == name) found = &object;
    });
    if (!found) throw std::runtime_error("no object named " + std::string(name));
    return *found;
  }
  template <class T>
  T& Part(std::string_view name) const {
    T* part = Obj(name).GetComponent<T>();
    if (!part) throw std::runtime_error(std::string(name) + " lacks the component");
    return *part;
  }
  bool Shown(std::string_view name) const { return Obj(name).activeInHierarchy(); }
  const std::string& TextOf(std::string_view name) const { return Part<engine::Label>(name).text; }
  // Clicks the button as a finger would; what stopped the click, when one did.
  engine::ClickOutcome Click(std::string_view name) {
    return pointer.Click(Part<engine::Button>(name));
  }
  engine::GameObject& Player() const { return *furlong::freeroam::GameManager::Instance()->Player; }
  furlong::freeroam::UIManager& Ui() const { return *furlong::freeroam::UIManager::Instance(); }
  furlong::freeroam::ActivityManager& Activities() const {
    return *furlong::freeroam::ActivityManager::Instance();
  }
  int Pref(const furlong::progress::PrefKey& key) {
    return furlong::progress::Read(world.prefs(), key);
  }
  // Walks the player into the trigger's volume and lets a physics step see it.
  void StepInto(std::string_view trigger) {
    Player().SetWorldPosition(Obj(trigger).WorldPosition() - engine::Vec3{0, 1, 0});
    Frames(3);
  }

  int firstActivity = 0;
};

}  // namespace freeroam_test
