#pragma once

#include <string>

#include "engine/instance.h"
#include "engine/routine.h"
#include "engine/ui.h"
#include "game/freeroam/singleton.h"
#include "game/freeroam/tick_list.h"

namespace furlong::freeroam {

class GameManager;

// The free-roam interface: result panels, the fade of the on-screen controls while the game
// holds the focus, and scene loads with a progress bar.
class UIManager : public engine::Component, public IUpdateOptimizer {
 public:
  static UIManager* Instance() { return _instance.Get(); }

  bool InitFromGameManager = true;
  engine::Ref<engine::Button> ActionButton;
  engine::Ref<engine::Group> ControlsGroup;
  engine::Ref<engine::Group> HUDIndicatorGroup;
  engine::Ref<engine::Label> RewardCoinsTxt;
  engine::Ref<engine::Label> MissionRewardTxt;
  engine::Ref<engine::GameObject> MissionCompletePanel;
  engine::Ref<engine::GameObject> MissionFailedPanel;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::Slider> LoadingSlider;
  engine::Ref<engine::Label> LoadingText;
  engine::Ref<GameManager> gameManager;
  bool isFocus = false;
  int DoubleCoins = 0;

  void Init();
  void MissionComplete(int Coins);
  void MissionFailed();
  void Focus(bool focus);
  void Restart() {}
  void Next() {}
  void LoadScene(const std::string& name);
  static float BoolFloat(bool value, float PositiveValue, float NegativeValue);
  static bool FloatBool(float value, float PositiveValue, float NegativeValue);
  // The slider value and the per-cent text for a reported load progress.
  static float LoadFraction(float progress);
  static std::string LoadPercent(float fraction);

  void AddUpdate() override;
  void RemoveUpdate() override;
  void TickUpdate() override;

 protected:
  void Awake() override;
  void OnEnable() override { AddUpdate(); }
  void OnDisable() override { RemoveUpdate(); }
  void Start() override;

 private:
  engine::Routine LoadSceneRoutine(std::string name);

  static inline thread_local Singleton<UIManager> _instance;
};

}  // namespace furlong::freeroam
