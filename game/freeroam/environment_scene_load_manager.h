/*
 * Declares a singleton component that loads a scene by name in a routine and carries the event and
 * loading widgets that go with it.
 */
#pragma once

#include <string>

#include "engine/event.h"
#include "engine/instance.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/freeroam/singleton.h"

namespace furlong::freeroam {

// Adds an environment scene to the running one, then moves the activity sequence on.
class EnvironmentSceneLoadManager : public engine::Component {
 public:
  static EnvironmentSceneLoadManager* Instance() { return _instance.Get(); }

  std::string MainSceneName = "GamePlay";
  engine::Event<> OnLoad;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::Slider> LoadingSlider;
  engine::Ref<engine::Label> LoadingText;

  void LoadScene(const std::string& name);

 protected:
  void Awake() override { _instance.Register(*this); }

 private:
  // Takes the name by value, so the routine keeps its own copy after the caller's string is gone.
  engine::Routine LoadRoutine(std::string name);

  // Each thread has its own slot, so Instance() sees what was registered on the calling thread.
  static inline thread_local Singleton<EnvironmentSceneLoadManager> _instance;
};

}  // namespace furlong::freeroam
