#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/progress/pref_key.h"
#include "game/screen/screen_controller.h"
#include "game/stable/horse_card_fields.h"

// Pieces only the stable scene is laid out from: backdrops, the horse card, hint cards and notices.
namespace scenes::stable_ui {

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

// A cream card with the horse's name, gender, class and level, and five skill bars from 0 to
// the skill maximum, each with its value at its fill's end. Each widget is named after the stable's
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

// A box with a centred message, as the stable and the market show in place of a horse.
engine::GameObject& NoticeBox(engine::Scene& scene, engine::GameObject* parent,
                              const std::string& name, engine::RectLayout layout,
                              const std::string& text);

// A view's title on a dark plate at the top of the screen, readable over any backdrop.
void ViewTitle(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
               const std::string& text);

// Hides its object once the tutorial step's flag is 1, and shows the hint of the step after
// it, so that the player is told what comes next.
class HidesOnceDone : public engine::Component {
 public:
  furlong::progress::PrefKey step;
  engine::Ref<engine::GameObject> next;

 protected:
  void Update() override;
};

// Keeps its holder shown exactly while one of the views is, so that a hint inside it shows
// only where the step it names can be taken.
class ShownWithViews : public engine::Component {
 public:
  engine::Ref<engine::GameObject> holder;
  std::vector<engine::Ref<engine::GameObject>> views;

 protected:
  void LateUpdate() override;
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
