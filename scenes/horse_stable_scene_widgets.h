#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/progress/pref_key.h"
#include "game/screen/screen_controller.h"
#include "game/stable/horse_card_fields.h"

// Pieces the stable scene is laid out from: backdrops, the horse card, hint cards and panels.
namespace scenes::stable_ui {

// Colours of the stable scene, beside the shared theme.
namespace palette {
// Cards are opaque, so that nothing of the backdrop shows through their text.
inline constexpr engine::Color kCard{0.96f, 0.93f, 0.85f, 1};
inline constexpr engine::Color kBarnWall{0.36f, 0.22f, 0.13f, 1};
inline constexpr engine::Color kBarnBeam{0.25f, 0.15f, 0.08f, 1};
inline constexpr engine::Color kStraw{0.86f, 0.72f, 0.38f, 1};
inline constexpr engine::Color kSky{0.55f, 0.79f, 0.95f, 1};
inline constexpr engine::Color kGrass{0.36f, 0.6f, 0.26f, 1};
inline constexpr engine::Color kTreeline{0.2f, 0.4f, 0.22f, 1};
inline constexpr engine::Color kFence{0.95f, 0.94f, 0.9f, 1};
inline constexpr engine::Color kAwning{0.7f, 0.2f, 0.17f, 1};
inline constexpr engine::Color kTent{0.9f, 0.83f, 0.68f, 1};
inline constexpr engine::Color kSand{0.82f, 0.69f, 0.5f, 1};
inline constexpr engine::Color kNight{0.09f, 0.11f, 0.19f, 1};
inline constexpr engine::Color kBadge{0.18f, 0.12f, 0.07f, 0.92f};
inline constexpr engine::Color kGold{0.98f, 0.8f, 0.25f, 1};
inline constexpr engine::Color kHint{1.0f, 0.97f, 0.8f, 0.98f};
}  // namespace palette

// The opening every view keeps free for its horse figure; backdrops frame it.
inline constexpr engine::Rect kHorseOpening{420, 200, 440, 356};
// Where a pen says what it is for, between the title and the horses.
inline constexpr engine::RectLayout kHintAbovePen{{0, 0}, {0, 0}, {0, 0}, {430, 100}, {420, 84}};

// A full-screen backdrop around an opening: a top and a bottom band and the sides between
// them, so that the horse figures seen through the view's camera show in the opening and the
// view's controls stand on the backdrop.
struct BackdropColours {
  engine::Color top;
  engine::Color sides;
  engine::Color bottom;
};
void Backdrop(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
              const BackdropColours& colours, engine::Rect opening = kHorseOpening);

// A cream card with the horse's name, gender, class and level, and five skill sliders from 0
// to the skill maximum, each with its value beside it. Each widget is named after the stable's
// field that the table gives for it, and stored in that field; a card without a gender field
// has no gender label.
engine::GameObject& HorseCardPanel(engine::Scene& scene, engine::GameObject* parent,
                                   const std::string& name,
                                   const furlong::stable::HorseCardFields& fields,
                                   furlong::stable::HorseStable& stable, engine::RectLayout layout);

// A hint card that does not block the screen, with its own close button "<name>Close". It
// also closes itself once the player has done the step it hints at. Starts hidden.
engine::GameObject& HintCard(engine::Scene& scene, engine::GameObject* parent,
                             const std::string& name, engine::RectLayout layout,
                             const std::string& text, furlong::progress::PrefKey step);

// A message over a dimmed screen whose OK button "<name>Close" closes it. Starts hidden.
engine::GameObject& RefusalPanel(engine::Scene& scene, engine::GameObject* parent,
                                 const std::string& name, const std::string& text);

// A box with a centred message, as the stable and the market show in place of a horse.
engine::GameObject& NoticeBox(engine::Scene& scene, engine::GameObject* parent,
                              const std::string& name, engine::RectLayout layout,
                              const std::string& text);

// A view's title on a dark plate at the top of the screen, readable over any backdrop.
void ViewTitle(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
               const std::string& text);

// A button in the accent colour, for the action a view leads to.
engine::Button& AccentButton(engine::Scene& scene, engine::GameObject* parent,
                             const std::string& name, engine::RectLayout layout,
                             const std::string& caption);

// Closes the object when the button is clicked; scene controls of panels are wired this way.
void ClosesOnClick(engine::Button& button, engine::GameObject& target);

// Shows a slider's value, rounded, in a label beside it.
class SliderReadout : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> label;

 protected:
  void LateUpdate() override;
};

// Hides its object once the tutorial step's flag is 1.
class HidesOnceDone : public engine::Component {
 public:
  furlong::progress::PrefKey step;

 protected:
  void Update() override;
};

// The loading overlay hides itself after a short moment of real time, except while its screen
// is leaving for another scene.
class SelfHidingOverlay : public engine::Component {
 public:
  static constexpr double kMomentSeconds = 0.75;
  engine::Ref<furlong::ScreenController> screen;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  double _shownAt = 0;
};

}  // namespace scenes::stable_ui
