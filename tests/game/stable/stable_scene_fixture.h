#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "engine/sdk/analytics.h"
#include "engine/ui_input.h"
#include "game/progress/pref_key.h"
#include "game/progress/pref_keys.h"
#include "game/roster/horses_data_manager.h"
#include "game/services/adds_calling.h"
#include "game/services/analytics/event_name_filter.h"
#include "game/services/analytics/vel_analytics.h"
#include "game/stable/horse_stable.h"
#include "scenes/register_scenes.h"
#include "tests/support/horse_record.h"
#include "tests/support/scene_fixture.h"

namespace furlong::stable {

// The name of entry `index` of an array field's objects.
inline std::string Indexed(const std::string& field, size_t index) {
  return field + "[" + std::to_string(index) + "]";
}

using testing_support::HorseRecord;

// The real "HorseStable" scene over a fresh data folder, with the services of the first scene,
// played through the pointer a person uses at 60 frames a second.
class StableSceneTest : public testing_support::SceneFixture {
 protected:
  StableSceneTest() {
    scenes::RegisterAllScenes(world);
    auto& services = world.CreateObject("services");
    services.AddComponent<services::AddsCalling>();
    services.AddComponent<services::VelAnalytics>();
  }

  // Owned horses as earlier visits left them, with their slots unlocked and occupied.
  void OwnHorses(std::vector<roster::HorseData> horses, int32_t extraUnlockedSlots = 0) {
    const auto count = static_cast<int32_t>(horses.size());
    Own(std::move(horses));
    SetPref(progress::kStableSlotsUnlocked, count + extraUnlockedSlots);
    SetPref(progress::kStableSlotsConsumed, count);
  }

  // Loads the scene and runs past its start-up.
  void Open() {
    world.LoadScene("HorseStable");
    Seconds(1);
    stable = world.FindObjectOfType<HorseStable>();
    manager = roster::HorsesDataManager::Instance();
    ASSERT_NE(stable, nullptr);
    ASSERT_NE(manager, nullptr);
  }

  // The scene's object of that name, shown or not.
  engine::GameObject* Object(const std::string& name) const {
    engine::GameObject* found = world.ActiveScene()->Find(name);
    if (!found) ADD_FAILURE() << "no object named " << name;
    return found;
  }
  template <class T>
  T* Part(const std::string& name) const {
    engine::GameObject* object = Object(name);
    T* part = object ? object->GetComponent<T>() : nullptr;
    if (object && !part) ADD_FAILURE() << name << " lacks the component asked for";
    return part;
  }
  bool Shown(const std::string& name) const {
    const engine::GameObject* object = Object(name);
    return object && object->activeInHierarchy();
  }
  std::string Text(const std::string& name) const {
    const auto* label = Part<engine::Label>(name);
    return label ? label->text : "<no label " + name + ">";
  }
  float SliderValue(const std::string& name) const {
    const auto* slider = Part<engine::Slider>(name);
    return slider ? slider->value() : -1;
  }

  // A person's tap; it must reach the button.
  void Click(const std::string& name) {
    auto* button = Part<engine::Button>(name);
    ASSERT_NE(button, nullptr);
    const engine::ClickOutcome outcome = pointer.Click(*button);
    ASSERT_EQ(outcome, engine::ClickOutcome::Clicked) << name << ": " << engine::Describe(outcome);
  }
  // Waits out the loading overlay that some steps show.
  void ClickAndSettle(const std::string& name) {
    Click(name);
    Seconds(1);
  }

  int32_t Pref(const progress::PrefKey& key) { return progress::Read(world.prefs(), key); }
  void SetPref(const progress::PrefKey& key, int32_t value) {
    progress::Write(world.prefs(), key, value);
  }

  // Every analytics event sent so far, by the name the filter makes of its text.
  std::vector<std::string> Events() const {
    const auto text =
        engine::ReadFileBytes(engine::sdk::Analytics(folder.Path()).eventsFile()).value_or("");
    std::vector<std::string> events;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      events.push_back(text.substr(start, end - start));
    return events;
  }
  bool Sent(std::string_view analyticsText) const {
    const std::string name = services::Filter(analyticsText);
    for (const auto& event : Events())
      if (event == name) return true;
    return false;
  }
  // Whether the screen asked the ad facade for an interstitial since the last Forget: on a
  // fresh install the facade's first request arms ads, and it logs each request it is asked.
  bool InterstitialRequested() {
    return log.Contains("AddsCalling.ShowAds()") || Pref(progress::kShowAds) == 1;
  }
  void ForgetInterstitialRequests() {
    log.Clear();
    SetPref(progress::kShowAds, 0);
  }

  HorseStable* stable = nullptr;
  roster::HorsesDataManager* manager = nullptr;
};

}  // namespace furlong::stable
