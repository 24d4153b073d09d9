#pragma once

#include <string>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "scenes/ui_kit_theme.h"

// The widgets scene builders make their screens of. A widget's own parts are named after it:
// "<name>Text", "<name>Card" and the like.
namespace scenes::ui {

// A list field's element is named "field[i]"; every builder names them with this one helper.
using engine::Indexed;
// Name of the n-th of the decorative pieces a widget is drawn with, under that widget: "partN".
std::string Part(size_t n);

// An empty rectangle that groups children.
engine::GameObject& Node(engine::Scene& scene, engine::GameObject* parent, std::string name,
                         engine::RectLayout layout);
// A coloured rectangle; `blocksInput` stops the pointer reaching what lies beneath it.
engine::GameObject& Panel(engine::Scene& scene, engine::GameObject* parent, std::string name,
                          engine::RectLayout layout, engine::Color color, bool blocksInput);
engine::Label& Text(engine::Scene& scene, engine::GameObject* parent, std::string name,
                    engine::RectLayout layout, std::string text, float fontSize = 24,
                    engine::Color color = theme::kText,
                    engine::TextAlign align = engine::TextAlign::Center);
engine::Image& Picture(engine::Scene& scene, engine::GameObject* parent, std::string name,
                       engine::RectLayout layout, std::string texture);
// A large title with a drop shadow "<name>Shadow", centred at the top of the canvas.
void TitleText(engine::Scene& scene, std::string name, float top, float height, std::string text,
               float fontSize);

engine::Button& MakeButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                           engine::RectLayout layout, std::string caption);
// A button in a colour of the palette, a shade lighter under the pointer and darker pressed.
engine::Button& ColouredButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                               engine::RectLayout layout, std::string caption,
                               engine::Color colour);
// Gives a button that colour of the palette, a shade lighter under the pointer and darker
// pressed.
void Recolour(engine::Button& button, engine::Color colour);
// A large button whose caption is a label of its own "<name>Text", bigger than button captions
// are drawn.
engine::Button& BigButton(engine::Scene& scene, std::string name, engine::RectLayout layout,
                          std::string caption, engine::Color colour, float fontSize);
// Hides the target when the button is clicked, while the target lives.
void ClosesOnClick(engine::Button& button, engine::GameObject& target);

engine::Slider& MakeSlider(engine::Scene& scene, engine::GameObject* parent, std::string name,
                           engine::RectLayout layout, float minValue, float maxValue, float value);

// A skill bar: a slider from 0 to `maxValue` that cannot be dragged, drawn as a bar whose fill
// grows with the square root of the value, so that one point more shows at any value, and the
// value itself "<name>Value" at the fill's end.
engine::Slider& StatBar(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                        engine::RectLayout layout, float maxValue);

// Keeps its label at the end of the slider's fill, showing the value rounded.
class BarValueLabel : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> label;

 protected:
  void LateUpdate() override;
};

// A five-pointed star of blocks filling its box.
engine::GameObject& Star(engine::Scene& scene, engine::GameObject* parent, std::string name,
                         engine::RectLayout layout, engine::Color colour);

// Where a hint's target lies. A target on the left gets an arrow at the start of the text; the
// font has no other arrows, so the other hints sit right beside their targets.
enum class HintSide { Left, Above, Below };
// A bright hint box "<name>Box" with its text "<name>Text" that lets the pointer through to
// what it points at. Built hidden.
engine::GameObject& PointerHint(engine::Scene& scene, engine::GameObject* parent, std::string name,
                                engine::RectLayout layout, const std::string& text, HintSide side);

// A full-screen dimmer with a centred message card "<name>Card", its text "<name>Text" and an
// OK button named `closeName`. Returns the dimmer.
engine::GameObject& MessagePanel(engine::Scene& scene, engine::GameObject* parent,
                                 const std::string& name, std::string message,
                                 const std::string& closeName);
// A message panel whose button closes it again, built hidden.
engine::GameObject& DismissablePanel(engine::Scene& scene, engine::GameObject* parent,
                                     const std::string& name, std::string message,
                                     const std::string& closeName);
// The coin balance: a dark pill "<name>Pill" with a "Coins" caption "<name>Caption" and the
// balance in the label `name`, which counts up to each credit with the coins sound.
engine::Label& CoinBalance(engine::Scene& scene, engine::GameObject* parent,
                           const std::string& name, engine::RectLayout layout);

// The full-screen overlay every screen shows while it starts up or switches scene.
engine::GameObject& LoadingOverlay(engine::Scene& scene, engine::GameObject* parent);

}  // namespace scenes::ui
