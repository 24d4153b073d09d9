/*
 * Builds a dimmed, hidden overlay with a card on it, and hands its sliders and buttons to a
 * SettingsPanel component. The sliders and the full-screen button fill the card's left side, the
 * key list its right. A click on the opening button reaches the component's Show through a Ref,
 * and does nothing once the component is gone.
 */
#include "scenes/settings_panel.h"

#include <string>

#include "engine/ref.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using furlong::frontend::SettingsPanel;
using namespace ui;

constexpr float kCardWidth = 900;
constexpr float kRowTop = 110;
constexpr float kRowStep = 70;

engine::Slider& VolumeRow(engine::Scene& scene, engine::GameObject& card, const std::string& name,
                          const std::string& caption, int row) {
  // Row 2 starts at 110 + 2 * 70 = 250. The slider is 32 high beside a 44-high caption, so the 6
  // added to its y centres it on the caption.
  const float y = kRowTop + kRowStep * static_cast<float>(row);
  Text(scene, &card, name + "Caption", TopLeft(40, y, 180, 44), caption, 26, theme::kText,
       engine::TextAlign::Left);
  return MakeSlider(scene, &card, name, TopLeft(220, y + 6, 300, 32), 0, 1, 1);
}

void BuildKeyList(engine::Scene& scene, engine::GameObject& card,
                  const furlong::frontend::SettingsContent& content) {
  Text(scene, &card, "raceKeysTitle", TopLeft(560, kRowTop, 320, 40), "Race keys", 26,
       theme::kAccent, engine::TextAlign::Left);
  // Line i starts at 154 + 52 * i. The seventh ends at 514, just inside the 520-high card; an
  // eighth would run past it.
  for (size_t i = 0; i < content.raceKeys.size(); ++i)
    Text(scene, &card, Indexed("raceKeysText", i),
         TopLeft(560, kRowTop + 44 + 52 * static_cast<float>(i), 320, 48), content.raceKeys[i], 20,
         theme::kText, engine::TextAlign::Left);
}

}  // namespace

SettingsPanel& BuildSettingsPanel(engine::Scene& scene, engine::Button& openButton,
                                  const furlong::frontend::SettingsContent& content) {
  // Covers the whole screen and blocks input, so that the controls beneath cannot be pressed while
  // the panel is open.
  auto& dimmer = Panel(scene, nullptr, "settingsPanel", Fill(), theme::kDimmer, true);
  auto& card = Panel(scene, &dimmer, "settingsPanelCard", Centered(0, 0, kCardWidth, 520),
                     theme::kCard, true);
  Text(scene, &card, "settingsPanelTitle", TopLeft(0, 20, kCardWidth, 60), content.title, 44);
  // The component gets an object of its own outside the dimmer, so hiding the dimmer does not
  // switch the component's object off.
  auto& settings = scene.CreateObject("SettingsPanel").AddComponent<SettingsPanel>();
  settings.panel = &dimmer;
  settings.volumeSlider = &VolumeRow(scene, card, "volumeSlider", "Volume", 0);
  settings.musicVolumeSlider = &VolumeRow(scene, card, "musicVolumeSlider", "Music", 1);
  settings.effectsVolumeSlider = &VolumeRow(scene, card, "effectsVolumeSlider", "Effects", 2);
  settings.fullScreenButton = &ColouredButton(scene, &card, "fullScreenButton",
                                              TopLeft(40, kRowTop + 3 * kRowStep + 10, 480, 64),
                                              "Full screen: Off", theme::kPlainButton);
  settings.closeButton =
      &ColouredButton(scene, &card, kSettingsCloseButton, TopLeft(kCardWidth - 200, 20, 170, 56),
                      "Close", theme::kPlainButton);
  BuildKeyList(scene, card, content);
  dimmer.SetActive(false);
  openButton.onClick.AddPersistentListener([target = engine::Ref<SettingsPanel>(settings)] {
    if (target) target->Show();
  });
  return settings;
}

}  // namespace scenes
