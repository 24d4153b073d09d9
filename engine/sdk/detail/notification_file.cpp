/*
 * Turns the notification state into indented JSON text and back. Reading goes from the file's
 * bytes through the parser to StateOf, which builds its lists with ListOf and a converter for the
 * item type; writing mirrors this through JsonList. The converters report a bad value by throwing,
 * and ReadNotificationFile turns that into the empty state. An item's key names are spelled out
 * once in its writer and once in its reader, so the two must change together.
 */
#include "engine/sdk/detail/notification_file.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace engine::sdk::detail {
namespace {

using Json = nlohmann::json;

// Both directions of the conversion search this table. An Importance value without a row here
// makes ImportanceName throw when a channel that has it is written.
constexpr std::pair<Importance, std::string_view> kImportanceNames[] = {
    {Importance::Low, "low"}, {Importance::Default, "default"}, {Importance::High, "high"}};

std::string ImportanceName(Importance importance) {
  for (const auto& [value, name] : kImportanceNames)
    if (value == importance) return std::string(name);
  throw std::invalid_argument("importance out of range");
}

Importance ImportanceOf(const std::string& text) {
  for (const auto& [value, name] : kImportanceNames)
    if (name == text) return value;
  throw std::invalid_argument("unknown importance " + text);
}

Json ChannelJson(const NotificationChannel& channel) {
  return {{"id", channel.id},
          {"name", channel.name},
          {"importance", ImportanceName(channel.importance)},
          {"description", channel.description}};
}

NotificationChannel ChannelOf(const Json& json) {
  return {json.at("id").get<std::string>(), json.at("name").get<std::string>(),
          ImportanceOf(json.at("importance").get<std::string>()),
          json.at("description").get<std::string>()};
}

Json NotificationJson(const Notification& notification) {
  // The fire time is stored as whole seconds since the Unix epoch, so midnight UTC on 2 January
  // 1970 becomes 86400. NotificationOf rebuilds the time point from the same count.
  return {{"id", notification.id},
          {"channel", notification.channelId},
          {"title", notification.title},
          {"text", notification.text},
          {"smallIcon", notification.smallIcon},
          {"largeIcon", notification.largeIcon},
          {"customData", notification.customData},
          {"fireTime", notification.fireTime.time_since_epoch().count()}};
}

Notification NotificationOf(const Json& json) {
  Notification notification;
  // at() throws when the key is absent, so an entry that lacks a field is refused rather than
  // loaded half filled.
  notification.id = json.at("id").get<int64_t>();
  notification.channelId = json.at("channel").get<std::string>();
  notification.title = json.at("title").get<std::string>();
  notification.text = json.at("text").get<std::string>();
  notification.smallIcon = json.at("smallIcon").get<std::string>();
  notification.largeIcon = json.at("largeIcon").get<std::string>();
  notification.customData = json.at("customData").get<std::string>();
  notification.fireTime =
      std::chrono::sys_seconds(std::chrono::seconds(json.at("fireTime").get<int64_t>()));
  return notification;
}

template <class Item, class Read>
std::vector<Item> ListOf(const Json& json, const char* name, Read read) {
  const Json& list = json.at(name);
  // The JSON library would also loop over an object's values or a lone scalar, so a wrong type has
  // to be refused before the loop.
  if (!list.is_array()) throw std::invalid_argument(std::string(name) + " is not a list");
  std::vector<Item> items;
  for (const auto& entry : list) items.push_back(read(entry));
  return items;
}

template <class Item, class Write>
Json JsonList(const std::vector<Item>& items, Write write) {
  // A default Json is null, so without the explicit array an empty list would be written as null,
  // which ListOf rejects on the next read.
  Json list = Json::array();
  for (const auto& item : items) list.push_back(write(item));
  return list;
}

NotificationState StateOf(const Json& json) {
  if (!json.is_object()) throw std::invalid_argument("not an object");
  NotificationState state;
  state.channels = ListOf<NotificationChannel>(json, "channels", ChannelOf);
  state.scheduled = ListOf<Notification>(json, "scheduled", NotificationOf);
  state.displayed = ListOf<Notification>(json, "displayed", NotificationOf);
  // The counter is stored, not worked out from the lists, so clearing the lists does not bring old
  // ids back into use.
  state.nextId = json.at("nextId").get<int64_t>();
  return state;
}

}  // namespace

NotificationState ReadNotificationFile(const std::filesystem::path& file) {
  // Leaves before the error path, so a first run neither logs an error nor tries to move a file
  // aside.
  if (!FileExists(file)) return {};
  const auto bytes = ReadFileBytes(file);
  try {
    if (bytes) return StateOf(Json::parse(*bytes));
  } catch (const std::exception&) {
    // Any malformed part makes the whole file unreadable; it is kept aside below.
  }
  LogError("Notifications: " + file.string() +
           " cannot be read; starting without notifications and keeping it as .unreadable");
  // Callers write their next state to this same path, so the old contents have to be out of the
  // way before the empty state is returned.
  KeepAside(file);
  return {};
}

bool WriteNotificationFile(const std::filesystem::path& file, const NotificationState& state) {
  const Json json = {{"channels", JsonList(state.channels, ChannelJson)},
                     {"scheduled", JsonList(state.scheduled, NotificationJson)},
                     {"displayed", JsonList(state.displayed, NotificationJson)},
                     {"nextId", state.nextId}};
  // The folder has to exist before the file can be written; if making it fails, the write is not
  // tried.
  return CreateDirectories(file.parent_path()) && WriteFileAtomic(file, json.dump(2) + "\n");
}

}  // namespace engine::sdk::detail
