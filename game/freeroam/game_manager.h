#pragma once

#include <functional>
#include <string>

#include "engine/instance.h"
#include "engine/object.h"
#include "game/freeroam/singleton.h"
#include "game/freeroam/tick_list.h"

namespace furlong::freeroam {

class ControllerInputManager;

// Owns the free-roam ticks: registered components are called from its per-frame, physics-step
// and initialisation lists instead of from the engine.
class GameManager : public engine::Component {
 public:
  static GameManager* Instance() { return _instance.Get(); }

  TickList m_InitAllBehavior;
  TickList m_TickUpdate;
  TickList m_FixedTickUpdate;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<ControllerInputManager> Controller;

  // Joins or leaves one of the instance's lists; Join is false when there is no game manager.
  static bool Join(TickList GameManager::*list, engine::Component& owner,
                   std::function<void()> tick);
  static void Leave(TickList GameManager::*list, const engine::Component& owner);
  // A framework component's initialisation through the init-all list; an error line naming
  // `who` when there is no game manager to run it.
  static void JoinInitAll(engine::Component& owner, const std::string& who,
                          std::function<void()> init);

  void SetControlls(bool value);
  void SetPlayerPosition(const engine::GameObject& target);
  void TimeScale(float scale);
  void GoogleAnalytic(const std::string& text);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  static inline thread_local Singleton<GameManager> _instance;
};

}  // namespace furlong::freeroam
