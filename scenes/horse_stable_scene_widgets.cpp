/*
 * Lays out the stable scene's shared widgets and runs the small components that show and hide
 * them. The builders create panels and labels under a given parent; the horse card also writes
 * each widget into the stable's field that its field table points to. The components work by
 * polling: HidesOnceDone watches a progress flag, ShownWithViews watches a list of views, and
 * SelfHidingOverlay compares the clock with the moment it was enabled.
 */
#include "scenes/horse_stable_scene_widgets.h"

#include <array>
#include <cmath>

#include "engine/world.h"
#include "scenes/ui_kit.h"

namespace scenes::stable_ui {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Scene;
using furlong::stable::CardField;
using furlong::stable::HorseCardFields;
using furlong::stable::HorseStable;

constexpr float kCardPadding = 16;
constexpr float kSkillRowTop = 150;
constexpr float kSkillRowStep = 60;

engine::RectLayout LayoutOf(Rect rect) {
  return ui::TopLeft(rect.x, rect.y, rect.width, rect.height);
}

void SkillRow(Scene& scene, GameObject& card, const CardField<engine::Slider>& field,
              const char* caption, int row, HorseStable& stable) {
  const std::string sliderName = field.objectName;
  // Row 0 is at 150 and row 4 at 150 + 60 * 4 = 390, so the last caption ends at 422.
  const float y = kSkillRowTop + kSkillRowStep * static_cast<float>(row);
  ui::Text(scene, &card, sliderName + "Caption", ui::TopLeft(kCardPadding, y, 124, 32), caption, 22,
           ui::theme::kText, engine::TextAlign::Left);
  // The bar is 28 high in a row of 32, so the offset of 2 centres it on its caption. Its maximum
  // is the roster's skill limit, so the bar's scale follows that constant.
  stable.*field.member = &ui::StatBar(scene, &card, sliderName, ui::TopLeft(140, y + 2, 220, 28),
                                      furlong::roster::kSkillMax);
}

void CardLabel(Scene& scene, GameObject& card, const CardField<engine::Label>& field,
               engine::RectLayout layout, float fontSize, Color colour, engine::TextAlign align,
               HorseStable& stable) {
  // A null member pointer means that the card has no such field. It must be caught here, because
  // applying a null member pointer to the stable is undefined behaviour.
  if (!field.member) return;
  stable.*field.member =
      &ui::Text(scene, &card, field.objectName, layout, "", fontSize, colour, align);
}

}  // namespace

void Backdrop(Scene& scene, GameObject* parent, const std::string& name,
              const BackdropColours& colours, Rect opening) {
  const Rect o = opening;
  // The four bands tile a 1280x720 canvas without overlap. With the default opening of 420, 200,
  // 440, 356 the top is 200 high, each side is 420 wide, and the bottom starts at 556 and is 164
  // high. An opening that reaches past the canvas would give a band a negative size.
  const float bottom = o.y + o.height;
  auto& root = ui::Node(scene, parent, name, ui::Fill());
  ui::Panel(scene, &root, name + "Top", LayoutOf({0, 0, 1280, o.y}), colours.top, false);
  ui::Panel(scene, &root, name + "Left", LayoutOf({0, o.y, o.x, o.height}), colours.sides, false);
  ui::Panel(scene, &root, name + "Right",
            LayoutOf({o.x + o.width, o.y, 1280 - o.x - o.width, o.height}), colours.sides, false);
  ui::Panel(scene, &root, name + "Bottom", LayoutOf({0, bottom, 1280, 720 - bottom}),
            colours.bottom, false);
}

GameObject& HorseCardPanel(Scene& scene, GameObject* parent, const std::string& name,
                           const HorseCardFields& fields, HorseStable& stable,
                           engine::RectLayout layout) {
  auto& panel = ui::Panel(scene, parent, name, layout, ui::theme::kCard, true);
  // Reads the size as the card's real width, so the layout must have a fixed size and not stretch
  // with its parent. A card 380 wide leaves 348 for text. The skill bars don't follow this width:
  // they end at 360 whatever the layout says.
  const float width = layout.size.x - 2 * kCardPadding;
  CardLabel(scene, panel, fields.name, ui::TopLeft(kCardPadding, 14, width, 44), 32,
            ui::theme::kText, engine::TextAlign::Left, stable);
  CardLabel(scene, panel, fields.gender, ui::TopLeft(kCardPadding, 62, 150, 32), 22,
            ui::theme::kText, engine::TextAlign::Left, stable);
  // Shares a line with the gender: that label ends at 166, this one starts at 186 and is
  // right-aligned to the card's inner edge.
  CardLabel(scene, panel, fields.horseClass, ui::TopLeft(kCardPadding + 170, 62, width - 170, 32),
            22, ui::theme::kText, engine::TextAlign::Right, stable);
  CardLabel(scene, panel, fields.level, ui::TopLeft(kCardPadding, 100, width, 34), 24,
            ui::theme::kAccent, engine::TextAlign::Left, stable);
  SkillRow(scene, panel, fields.speed, "Speed", 0, stable);
  SkillRow(scene, panel, fields.acceleration, "Acceleration", 1, stable);
  SkillRow(scene, panel, fields.stamina, "Stamina", 2, stable);
  SkillRow(scene, panel, fields.sprint, "Sprint", 3, stable);
  SkillRow(scene, panel, fields.jump, "Jump", 4, stable);
  return panel;
}

GameObject& HintCard(Scene& scene, GameObject* parent, const std::string& name,
                     engine::RectLayout layout, const std::string& text,
                     furlong::progress::PrefKey step) {
  auto& card = ui::Panel(scene, parent, name, layout, ui::theme::kHintCard, true);
  // Leaves a column free for the close button: on a card 420 wide the text runs from 16 to 360 and
  // the button from 368 to 412.
  ui::Text(scene, &card, name + "Text", ui::TopLeft(16, 8, layout.size.x - 76, layout.size.y - 16),
           text, 22, ui::theme::kText, engine::TextAlign::Left);
  auto& close =
      ui::MakeButton(scene, &card, name + "Close", ui::TopLeft(layout.size.x - 52, 8, 44, 44), "X");
  ui::ClosesOnClick(close, card);
  // Only the step is set here; a caller that wants hints to follow one another fills in `next`
  // itself.
  card.AddComponent<HidesOnceDone>().step = step;
  card.SetActive(false);
  return card;
}

GameObject& NoticeBox(Scene& scene, GameObject* parent, const std::string& name,
                      engine::RectLayout layout, const std::string& text) {
  auto& box = ui::Panel(scene, parent, name, layout, ui::theme::kCard, true);
  ui::Text(scene, &box, name + "Text", ui::Fill(), text, 26);
  return box;
}

// The plate spans 450 to 830, which centres it on a canvas 1280 wide, and ends at 80.
void ViewTitle(Scene& scene, GameObject* parent, const std::string& name, const std::string& text) {
  auto& plate =
      ui::Panel(scene, parent, name, ui::TopLeft(450, 14, 380, 66), ui::theme::kBadge, false);
  ui::Text(scene, &plate, name + "Text", ui::Fill(), text, 38, ui::theme::kLightText);
}

void HidesOnceDone::Update() {
  // The flag is read again on each Update, so a step that was finished before the hint came up
  // closes it too.
  if (!furlong::progress::IsSet(world().prefs(), step)) return;
  gameObject().SetActive(false);
  SetShown(next, true);
}

void ShownWithViews::LateUpdate() {
  bool shown = false;
  // An empty reference counts as a view that is not shown, and with no views in the list the
  // holder is hidden.
  for (const auto& view : views) shown = shown || (view && view->activeSelf());
  SetShown(holder, shown);
}

void SelfHidingOverlay::OnEnable() {
  // Taken anew at each enabling, so an overlay that is shown again gets its full time again.
  _shownAt = world().clock().realTime;
}

void SelfHidingOverlay::Update() {
  // The timer isn't reset while the screen is switching, so if a switch ends with the overlay
  // still up, the time already passed counts. Without a screen the clock alone decides: shown at
  // 10.0, it goes at the first Update from 10.75 on.
  if (screen && screen->switchingScene()) return;
  if (world().clock().realTime - _shownAt >= kMomentSeconds) gameObject().SetActive(false);
}

}  // namespace scenes::stable_ui
