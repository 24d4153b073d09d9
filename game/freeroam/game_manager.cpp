/*
 * Runs the callbacks that other components have put on three lists: the initialisation list from
 * Start, the other two once a frame and once a physics step. Components join and leave through
 * static functions that look up the registered instance, so callers need no pointer of their own
 * but must allow for there being no manager. The rest passes small settings on to the player and
 * the world clock.
 */
#include "game/freeroam/game_manager.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/freeroam/controller_input_manager.h"

namespace furlong::freeroam {

void GameManager::Awake() {
  _instance.Register(*this);
}

void GameManager::Start() {
  world().clock().targetFrameRate = 60;
  // Set before the initialisation list runs, so its callbacks can already use Controller. It is
  // also null when Player is unset, and the error line below covers both cases.
  Controller = Player ? Player->GetComponent<ControllerInputManager>() : nullptr;
  if (!Controller) engine::LogError("GameManager: the player has no ControllerInputManager");
  m_InitAllBehavior.Run();
}

void GameManager::Update() {
  if (!m_TickUpdate.empty()) m_TickUpdate.Run();
}

void GameManager::FixedUpdate() {
  if (!m_FixedTickUpdate.empty()) m_FixedTickUpdate.Run();
}

bool GameManager::Join(TickList GameManager::*list, engine::Component& owner,
                       std::function<void()> tick) {
  GameManager* manager = Instance();
  // The member pointer picks the list, so one function serves all three.
  if (manager) (manager->*list).Add(owner, std::move(tick));
  return manager != nullptr;
}

void GameManager::JoinInitAll(engine::Component& owner, const std::string& who,
                              std::function<void()> init) {
  if (!Join(&GameManager::m_InitAllBehavior, owner, std::move(init)))
    engine::LogError(who + ": no GameManager to initialise through");
}

void GameManager::Leave(TickList GameManager::*list, const engine::Component& owner) {
  if (GameManager* manager = Instance()) (manager->*list).Remove(owner);
}

void GameManager::SetControlls(bool value) {
  if (Controller) Controller->CanControl = value;
}

void GameManager::SetPlayerPosition(const engine::GameObject& target) {
  if (Player) Player->SetWorldPose(target.WorldPosition(), target.WorldRotation());
}

void GameManager::TimeScale(float scale) {
  world().clock().timeScale = scale;
}

void GameManager::GoogleAnalytic(const std::string& text) {
  engine::Log(text);
}

}  // namespace furlong::freeroam
