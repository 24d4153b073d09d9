/*
 * Drives the panel where jockey colours are previewed and bought. Two indices carry its state: the
 * saved colour, which is also in the prefs, and the selected one, which may be only a preview.
 * Selecting recolours the shared materials without touching the prefs; buying makes the selected
 * index the saved one and takes the price. Opening the scene or going back returns both indices to
 * the saved colour. Buttons and palette are matched by index, so their order must agree.
 */
#include "game/frontend/player_selection.h"

#include <algorithm>
#include <string>

#include "engine/save_scope.h"
#include "engine/world.h"
#include "game/frontend/apply_selected_color.h"
#include "game/progress/pref_keys.h"
#include "game/progress/wallet.h"
#include "game/scene_names.h"

namespace furlong::frontend {
void PlayerSelection::Initialize() {
  RefreshCoins();
  ShowSavedColor();
  WireButtons();
}

void PlayerSelection::WireButtons() {
  // The index is captured by value, because the handler runs long after the loop variable is gone.
  for (size_t i = 0; i < colorButtons.size(); ++i)
    Bind(colorButtons[i].button, [this, i] { SelectColor(static_cast<int>(i)); });
  Bind(buyColorButton, [this] { BuyColor(); });
  Bind(raceButton, [this] { GoToRace(); });
  Bind(modeSelectButton, [this] { GoToRace(); });
  Bind(backButton, [this] { Back(); });
}

void PlayerSelection::Show() {
  SetShown(playerSelectUIParent, true);
  RefreshCoins();
}

void PlayerSelection::RefreshCoins() {
  const std::string balance = progress::BalanceText(world().prefs());
  for (const auto& label : coinsText) SetText(label, balance);
}

void PlayerSelection::ResetButtons() {
  // Clears the in-use ticks as well as the highlights. SelectColor clears only the highlights, so
  // the saved colour keeps its tick while another is previewed.
  for (const ColorButton& entry : colorButtons) {
    SetShown(entry.buttonHighlight, false);
    if (entry.button) entry.button->interactable = true;
    SetShown(entry.inUseCheck, false);
  }
}

void PlayerSelection::MarkSelected(int index) {
  // Indexes without a check, so callers must have passed the index through HasColor or taken it
  // from SavedColorIndex.
  const ColorButton& entry = colorButtons[static_cast<size_t>(index)];
  if (entry.button) entry.button->interactable = false;
  SetShown(entry.buttonHighlight, true);
}

// The buy state is refreshed here as well, so that a panel left with a colour only previewed
// never reopens offering to sell the saved colour again.
void PlayerSelection::ShowSavedColor() {
  ResetButtons();
  // With no buttons or no colours there is nothing to index, so the saved and selected indices
  // keep their values.
  if (!HasColor(0)) return;
  _currentSavedColor =
      SavedColorIndex(world().prefs(), std::min(colorButtons.size(), colors.size()));
  _currentSelectedColor = _currentSavedColor;
  ApplyColor(colors[static_cast<size_t>(_currentSavedColor)]);
  MarkSelected(_currentSavedColor);
  SetShown(colorButtons[static_cast<size_t>(_currentSavedColor)].inUseCheck, true);
  CheckBuyState();
}

bool PlayerSelection::HasColor(int index) const {
  // An index needs both a button and a colour: with 6 buttons and 5 colours, 4 is the last one
  // accepted.
  return index >= 0 && static_cast<size_t>(index) < std::min(colorButtons.size(), colors.size());
}

void PlayerSelection::SelectColor(int index) {
  if (!HasColor(index)) return;
  for (const ColorButton& entry : colorButtons) {
    if (entry.button) entry.button->interactable = true;
    SetShown(entry.buttonHighlight, false);
  }
  _currentSelectedColor = index;
  MarkSelected(index);
  CheckBuyState();
  ApplyColor(colors[static_cast<size_t>(index)]);
}

void PlayerSelection::CheckBuyState() {
  // Buying and racing exclude each other. With colour 2 saved and colour 4 selected, the buy
  // button shows with the price of 4 and the race button is hidden; selecting 2 again reverses
  // this.
  const bool saved = _currentSelectedColor == _currentSavedColor;
  SetShown(buyColorButton, !saved);
  SetShown(raceButton, saved);
  if (!saved && priceText && HasColor(_currentSelectedColor))
    priceText->text =
        std::to_string(colorButtons[static_cast<size_t>(_currentSelectedColor)].price);
}

// An equal balance buys; a price of 0 debits nothing.
void PlayerSelection::BuyColor() {
  if (!HasColor(_currentSelectedColor)) return;
  engine::Prefs& prefs = world().prefs();
  const int32_t price = colorButtons[static_cast<size_t>(_currentSelectedColor)].price;
  if (progress::Balance(prefs) < price) return;
  // Reached only once the purchase is certain, so a refused one changes neither the prefs nor the
  // screen.
  const engine::SaveScope save(world());
  for (const ColorButton& entry : colorButtons) SetShown(entry.inUseCheck, false);
  _currentSavedColor = _currentSelectedColor;
  progress::Write(prefs, progress::kCurrentPlayerColor, _currentSavedColor);
  SetShown(colorButtons[static_cast<size_t>(_currentSavedColor)].inUseCheck, true);
  ApplyColor(colors[static_cast<size_t>(_currentSavedColor)]);
  progress::Debit(prefs, price);
  RefreshCoins();
  // Selected and saved are equal by now, so this swaps the buy button for the race button.
  CheckBuyState();
}

void PlayerSelection::GoToRace() {
  // Both raceButton and modeSelectButton lead here, and the next scene is the mode choice, not a
  // race.
  LoadSceneDelay(scene::kModeSelection, kExitSeconds);
}

void PlayerSelection::Back() {
  SetShown(playerSelectUIParent, false);
  // Undoes a preview that was not bought: the materials, highlight and buy state go back to the
  // saved colour.
  ShowSavedColor();
}

void PlayerSelection::ApplyColor(engine::Color color) {
  for (const auto& material : playerMaterials)
    if (material) material->color = color;
}

}  // namespace furlong::frontend
