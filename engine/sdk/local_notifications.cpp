/*
 * Keeps the notification lists in the file rather than in the object: a call that changes them
 * reads the state, alters it and writes it back. The channel id is held in memory, and its absence
 * means Initialize has not run yet, which makes Schedule refuse. A notification that falls due
 * moves from the scheduled list to the displayed one and stays there until Initialize is called
 * with cancelAll.
 */
#include "engine/sdk/local_notifications.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/sdk/detail/notification_file.h"

namespace engine::sdk {
namespace {

using detail::NotificationState;
using detail::ReadNotificationFile;
using detail::WriteNotificationFile;

// Replaces an entry with the same id in place, so registering a channel again on a later run
// updates it without adding a duplicate.
void Register(NotificationState& state, const NotificationChannel& channel) {
  const auto same = [&](const NotificationChannel& known) { return known.id == channel.id; };
  if (const auto known = std::find_if(state.channels.begin(), state.channels.end(), same);
      known != state.channels.end()) {
    *known = channel;
    return;
  }
  state.channels.push_back(channel);
  Log("Notifications: channel \"" + channel.id + "\" registered");
}

}  // namespace

LocalNotifications::LocalNotifications(const std::filesystem::path& dataFolder, WallClock clock)
    : _file(dataFolder / "notifications" / "notifications.json"), _clock(std::move(clock)) {}

std::vector<Notification> LocalNotifications::Initialize(const NotificationChannel& channel,
                                                         bool cancelAll) {
  const bool first = !_channelId;
  std::vector<Notification> missed;
  // This must precede the read below. DeliverDue writes its own changes to the file, and a state
  // read earlier would put the delivered notifications back on the scheduled list.
  if (first) missed = DeliverDue("Notifications: fell due while the game was closed: ");
  auto state = ReadNotificationFile(_file);
  if (first) {
    Register(state, channel);
    _channelId = channel.id;
  }
  // Clearing comes after delivery, so the missed reminders are still returned although they leave
  // the displayed list here.
  if (cancelAll) {
    state.scheduled.clear();
    state.displayed.clear();
  }
  WriteNotificationFile(_file, state);
  return missed;
}

std::optional<int64_t> LocalNotifications::Schedule(const NotificationRequest& request) {
  if (!_channelId) {
    LogError("Notifications: \"" + request.title + "\" was not scheduled before Initialize");
    return std::nullopt;
  }
  auto state = ReadNotificationFile(_file);
  // The advanced counter reaches the file in the same write as the new entry. From a fresh state
  // the first id is 1 and the next call reads 2.
  const int64_t id = state.nextId++;
  state.scheduled.push_back({id, *_channelId, request.title, request.text, request.smallIcon,
                             request.largeIcon, request.customData, _clock() + request.delay});
  if (!WriteNotificationFile(_file, state)) return std::nullopt;
  return id;
}

std::vector<Notification> LocalNotifications::DeliverDue() {
  return DeliverDue("Notifications: shown: ");
}

std::vector<Notification> LocalNotifications::DeliverDue(const char* reportPrefix) {
  auto state = ReadNotificationFile(_file);
  const auto now = _clock();
  // Entries still to come move to the front and due ones to the back, both keeping their order.
  // With fire times 50, 90, 10 and now at 50, the list becomes 90, 50, 10 and the last two are
  // delivered; a time equal to now is due.
  const auto due = std::stable_partition(state.scheduled.begin(), state.scheduled.end(),
                                         [now](const Notification& n) { return n.fireTime > now; });
  std::vector<Notification> delivered(due, state.scheduled.end());
  // Returning here spares the file a write on the polls that find nothing due.
  if (delivered.empty()) return delivered;
  state.scheduled.erase(due, state.scheduled.end());
  state.displayed.insert(state.displayed.end(), delivered.begin(), delivered.end());
  WriteNotificationFile(_file, state);
  for (const auto& notification : delivered)
    Log(reportPrefix + notification.title + ": " + notification.text);
  return delivered;
}

std::vector<NotificationChannel> LocalNotifications::Channels() const {
  return ReadNotificationFile(_file).channels;
}

std::vector<Notification> LocalNotifications::Scheduled() const {
  return ReadNotificationFile(_file).scheduled;
}

std::vector<Notification> LocalNotifications::Displayed() const {
  return ReadNotificationFile(_file).displayed;
}

}  // namespace engine::sdk
