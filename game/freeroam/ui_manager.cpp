/*
 * Shows mission results, fades the on-screen controls and drives the loading screen. Focus is the
 * shared switch: it sets isFocus, which TickUpdate reads each tick to fade both groups, and takes
 * control from the player input. Both mission results switch it on. Scene loads run as a routine
 * that refreshes the bar and text once a frame.
 */
#include "game/freeroam/ui_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/world.h"
#include "game/freeroam/controller_input_manager.h"
#include "game/freeroam/game_manager.h"

namespace furlong::freeroam {
namespace {

// A load reported at this much is as good as done.
constexpr float kLoadReady = 0.9f;

// The step is the tick's deltaTime, so a full fade takes one second of clock time: at 0.02 an
// alpha of 0.5 goes to 0.48 or 0.52.
void Fade(engine::Group* group, bool out, float step) {
  if (group) group->alpha = engine::MoveTowards(group->alpha, out ? 0.0f : 1.0f, step);
}

}  // namespace

void UIManager::Awake() {
  _instance.Register(*this);
  if (!InitFromGameManager) return;
  // Init is run either by the game manager's list or by Start, depending on the flag.
  GameManager::JoinInitAll(*this, "UIManager", [this] { Init(); });
}

void UIManager::Start() {
  if (!InitFromGameManager) Init();
}

void UIManager::AddUpdate() {
  GameManager::Join(&GameManager::m_TickUpdate, *this, [this] { TickUpdate(); });
}

void UIManager::RemoveUpdate() {
  GameManager::Leave(&GameManager::m_TickUpdate, *this);
}

void UIManager::Init() {
  gameManager = GameManager::Instance();
  // Starts invisible; TickUpdate then fades it in while the focus is off.
  if (ControlsGroup) ControlsGroup->alpha = 0;
  engine::SetShown(ActionButton, false);
}

void UIManager::Focus(bool focus) {
  // Set before the check, so the groups fade even when there is no player input to switch.
  isFocus = focus;
  GameManager* manager = gameManager.get();
  if (!manager || !manager->Controller) {
    engine::LogError("UIManager: no game manager or player input to take the focus from");
    return;
  }
  manager->Controller->CanControl = !focus;
}

void UIManager::MissionComplete(int Coins) {
  engine::SetShown(MissionCompletePanel, true);
  std::string reward = "X";
  reward += std::to_string(Coins);
  engine::SetText(MissionRewardTxt, reward);
  Focus(true);
}

void UIManager::MissionFailed() {
  engine::SetShown(MissionFailedPanel, true);
  Focus(true);
}

void UIManager::TickUpdate() {
  const float step = static_cast<float>(world().clock().deltaTime);
  Fade(ControlsGroup.get(), isFocus, step);
  Fade(HUDIndicatorGroup.get(), isFocus, step);
}

void UIManager::LoadScene(const std::string& name) {
  StartRoutine(LoadSceneRoutine(name));
}

float UIManager::LoadFraction(float progress) {
  // A progress of 0.45 gives 0.5, and 0.9 or more gives 1.
  return std::clamp(progress / kLoadReady, 0.0f, 1.0f);
}

std::string UIManager::LoadPercent(float fraction) {
  std::string text = std::to_string(static_cast<int>(std::lround(fraction * 100)));
  text.push_back('%');
  return text;
}

// The name is taken by value because the routine lives on across frames, after the caller's string
// may be gone.
engine::Routine UIManager::LoadSceneRoutine(std::string name) {
  // Keeps a paused or slowed game from carrying its time scale into the load.
  world().clock().timeScale = 1;
  engine::SetShown(Loading, true);
  const auto load = world().LoadSceneAsync(name);
  while (!load->isDone) {
    const float fraction = LoadFraction(load->progress);
    if (LoadingSlider) LoadingSlider->SetValue(fraction);
    engine::SetText(LoadingText, LoadPercent(fraction));
    co_await engine::NextFrame();
  }
  if (load->failed) {
    engine::LogError("UIManager: scene '" + name + "' could not be loaded");
    engine::SetShown(Loading, false);
  }
}

float UIManager::BoolFloat(bool value, float PositiveValue, float NegativeValue) {
  return value ? PositiveValue : NegativeValue;
}

bool UIManager::FloatBool(float value, float PositiveValue, float) {
  // The tolerance grows with the values: around 100 it is about 0.0001, so 99.99995 matches and
  // 99.999 does not. The small floor lets 0 match 0, which the strict comparison would otherwise
  // refuse.
  const float tolerance = std::max(1e-6f * std::max(std::abs(value), std::abs(PositiveValue)),
                                   std::numeric_limits<float>::min() * 8);
  return std::abs(PositiveValue - value) < tolerance;
}

}  // namespace furlong::freeroam
