#pragma once

#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "game/frontend/color_button.h"
#include "game/screen/screen_controller.h"

namespace furlong::frontend {

// The jockey colour panel: preview each colour on the jockey model, buy one to make it the
// jockey's colour. Nothing remembers earlier purchases, so going back to a colour bought before
// costs its price again.
class PlayerSelection : public ScreenController {
 public:
  static constexpr double kExitSeconds = 2;

  engine::Ref<engine::GameObject> playerSelectUIParent;
  // The jockey preview model's materials.
  std::vector<std::shared_ptr<engine::Material>> playerMaterials;
  std::vector<ColorButton> colorButtons;
  engine::Ref<engine::Button> buyColorButton;
  engine::Ref<engine::Button> raceButton;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> modeSelectButton;
  // The palette, in the order of colorButtons.
  std::vector<engine::Color> colors;
  std::vector<engine::Ref<engine::Label>> coinsText;
  engine::Ref<engine::Label> priceText;

  // Opens the panel with the balance read afresh: coins may have come in since the scene
  // started.
  void Show();
  void SelectColor(int index);
  void BuyColor();
  void GoToRace();
  void Back();
  void ApplyColor(engine::Color color);

  int currentSelectedColor() const { return _currentSelectedColor; }
  int currentSavedColor() const { return _currentSavedColor; }

 protected:
  void Start() override { Initialize(); }
  void Initialize() override;

 private:
  bool HasColor(int index) const;
  void WireButtons();
  void RefreshCoins();
  void ShowSavedColor();
  void ResetButtons();
  void MarkSelected(int index);
  void CheckBuyState();

  int _currentSelectedColor = 0;
  int _currentSavedColor = 0;
};

}  // namespace furlong::frontend
