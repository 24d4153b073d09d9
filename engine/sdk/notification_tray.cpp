/*
 * Builds the toast and keeps it in step with the notification package. Start creates the objects
 * and then launches a routine that refreshes at a fixed interval, plus one that drops the missed
 * reminder after its time if there is one. Both go through Refresh, which alone decides the
 * toast's text, height on the screen and visibility after Start.
 */
#include "engine/sdk/notification_tray.h"

#include <string>
#include <utility>

#include "engine/world.h"

namespace engine::sdk {
namespace {

constexpr Color kToastColor{0.13f, 0.16f, 0.2f, 0.94f};
constexpr Color kTitleColor{1, 1, 1, 1};
constexpr Color kTextColor{0.85f, 0.88f, 0.92f, 1};

GameObject& UiNode(World& world, GameObject& parent, std::string name, RectLayout layout) {
  auto& object = world.CreateObject(std::move(name), &parent);
  object.AddComponent<UiRect>().layout = layout;
  return object;
}

Label& ToastLine(World& world, GameObject& toast, std::string name, float top, float fontSize,
                 Color color) {
  // The line stretches with the toast and is 32 narrower, so a toast 420 wide gives a line of 388
  // that begins 16 from its left edge.
  auto& label =
      UiNode(world, toast, std::move(name), {{0, 0}, {1, 0}, {0, 0}, {16, top}, {-32, 30}})
          .AddComponent<Label>();
  label.fontSize = fontSize;
  label.color = color;
  label.align = TextAlign::Left;
  return label;
}

}  // namespace

constexpr float kToastMargin = 16;

NotificationTray::NotificationTray(std::shared_ptr<LocalNotifications> package,
                                   std::optional<Notification> missed)
    : _package(std::move(package)), _missed(std::move(missed)) {}

void NotificationTray::Start() {
  // Top right, clear of the game's own top bar buttons at the centre.
  _toast = &UiNode(world(), gameObject(), "notificationToast",
                   {{1, 0}, {1, 0}, {1, 0}, {-kToastMargin, kToastMargin}, {420, 84}});
  _toast->AddComponent<Image>().color = kToastColor;
  _title = &ToastLine(world(), *_toast, "notificationTitle", 10, 24, kTitleColor);
  _text = &ToastLine(world(), *_toast, "notificationText", 44, 20, kTextColor);
  _toast->SetActive(false);
  // The routines use the toast and both labels through Refresh, so they start after all three
  // exist.
  if (_missed) StartRoutine(ForgetMissed());
  StartRoutine(Watch());
}

Routine NotificationTray::Watch() {
  while (true) {
    Refresh();
    co_await WaitRealSeconds(kCheckSeconds);
  }
}

Routine NotificationTray::ForgetMissed() {
  co_await WaitRealSeconds(kMissedSeconds);
  _missed.reset();
  // Refreshes here so that the toast changes at once instead of at Watch's next check.
  Refresh();
}

void NotificationTray::Refresh() {
  // Delivery comes first, so a notification that has just fallen due is already in the list read
  // next.
  _package->DeliverDue();
  const auto displayed = _package->Displayed();
  // DeliverDue appends, so the last entry is the latest delivered. The missed reminder is a
  // fallback for an empty list. The pointer refers into the local list or the member, so it must
  // not be kept beyond this call.
  const Notification* shown = !displayed.empty() ? &displayed.back()
                              : _missed          ? &*_missed
                                                 : nullptr;
  if (shown) {
    _title->text = shown->title;
    _text->text = shown->text;
  }
  // The band is read again on each refresh, so the toast follows it: a band of 100 puts the toast
  // at 116.
  _toast->GetComponent<UiRect>()->layout.position.y = kToastMargin + world().topBand();
  _toast->SetActive(shown != nullptr);
}

}  // namespace engine::sdk
