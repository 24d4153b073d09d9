#include "game/services/notifications/app_notifications.h"

#include "game/content_json.h"

namespace furlong::services {
namespace {

constexpr const char* kEntry = "Notifications";

}  // namespace

AppNotifications LoadAppNotifications(const std::filesystem::path& contentFolder) {
  const auto file = contentFolder / "notifications.json";
  const auto json = ReadContentObject(file);
  for (const auto& [name, value] : json.items())
    if (name != kEntry) ContentError(file, "unknown entry " + Quoted(name));
  const auto list = json.find(kEntry);
  if (list == json.end() || !list->is_array())
    ContentError(file, "entry " + Quoted(kEntry) + " must be a list of texts");
  AppNotifications messages;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& text = (*list)[i];
    if (!text.is_string() || text.get<std::string>().empty())
      ContentError(file, "entry " + Quoted(std::string(kEntry) + "[" + std::to_string(i) + "]") +
                             " must be a non-empty text");
    messages.Notifications.push_back(text.get<std::string>());
  }
  return messages;
}

}  // namespace furlong::services
