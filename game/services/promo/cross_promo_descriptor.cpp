/*
 * Turns descriptor text into a bounded list of checked apps. Both entry points share Parse and
 * differ only in the resolver that makes a picture's location out of IconUrl: a web address in one
 * case, a file path under the shipped folder in the other. Text that is too large, too deeply
 * nested or not a JSON object is refused whole, with a log line and an empty descriptor. A bad
 * item costs only that item.
 */
#include "game/services/promo/cross_promo_descriptor.h"

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/net.h"
#include "game/services/promo/package_id.h"

namespace furlong::services {
namespace {

// Counts bracket nesting outside strings, stopping as soon as it passes the limit, so a
// hostile document is refused before the parser recurses into it.
bool NestsDeeperThan(std::string_view text, int limit) {
  // With a limit of 2, "[[[" is refused at its third bracket, while brackets inside a quoted
  // string count for nothing.
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // A backslash shields just the next character, so an escaped quote does not end the string
      // and brackets after it stay uncounted.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

bool IsPathCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

// Segments of plain characters; "." and ".." would climb out of the descriptor's folder.
bool IsRelativePath(std::string_view path) {
  if (path.empty()) return false;
  size_t start = 0;
  // The "<=" gives a path ending in "/" one more round: "a/" yields "a", then an empty segment at
  // position 2, which refuses it. A leading or doubled "/" fails the same way.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (const char c : segment)
      if (!IsPathCharacter(c)) return false;
    start = end + 1;
  }
  return true;
}

// The base address up to and including the last "/" of its path.
std::optional<std::string> FolderOf(std::string_view baseUrl) {
  if (!engine::IsWebUrl(baseUrl)) return std::nullopt;
  // The query and fragment go first, since a "/" inside them would be taken for the last one of
  // the path: "/a/b.json?x=c/d" must give "/a/".
  baseUrl = baseUrl.substr(0, baseUrl.find_first_of("?#"));
  const size_t scheme = baseUrl.find("://");
  if (scheme == std::string_view::npos) return std::nullopt;
  // Searching starts three characters on, past "://", so its slashes are not mistaken for the
  // path. An address with only a host gets a "/" appended.
  const size_t pathStart = baseUrl.find('/', scheme + 3);
  if (pathStart == std::string_view::npos) return std::string(baseUrl) + "/";
  return std::string(baseUrl.substr(0, baseUrl.rfind('/') + 1));
}

// Where an item's picture is to be fetched from; nothing when its IconUrl is unusable.
using IconResolver = std::function<std::optional<std::string>(std::string_view iconUrl)>;

std::optional<std::string> ResolveIconUrl(std::string_view iconUrl, std::string_view baseUrl) {
  // The limit applies to the text as written in the descriptor, before any folder is put in front
  // of it.
  if (iconUrl.size() > kMaxIconUrlLength) return std::nullopt;
  if (engine::IsWebUrl(iconUrl)) return std::string(iconUrl);
  if (!IsRelativePath(iconUrl)) return std::nullopt;
  const auto folder = FolderOf(baseUrl);
  if (!folder) return std::nullopt;
  return *folder + std::string(iconUrl);
}

std::optional<std::string> ResolveShippedIcon(std::string_view iconUrl,
                                              const std::filesystem::path& folder) {
  // A web address is refused here as well, because ":" is not a path character; shipped pictures
  // can only lie under the folder.
  if (iconUrl.size() > kMaxIconUrlLength || !IsRelativePath(iconUrl)) return std::nullopt;
  return (folder / iconUrl).string();
}

// Titles reach the log and the analytics texts, where a line break would forge a line.
bool HasControlCharacter(std::string_view text) {
  // The cast keeps UTF-8 titles valid: where char is signed, their bytes above 0x7F would be
  // negative and count as below 0x20.
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  return false;
}

// Why the item cannot be kept, or nothing; values are never quoted, as they come from afar.
std::optional<std::string> ReadItem(const nlohmann::json& item, const IconResolver& resolveIcon,
                                    AppItem& app) {
  if (!item.is_object()) return "it is not an object";
  // All three types are checked up front, because get<std::string>() throws on a value that is not
  // a string.
  for (const char* key : {"AppTitle", "IconUrl", "Id"}) {
    const auto found = item.find(key);
    if (found == item.end() || !found->is_string())
      return "its " + std::string(key) + " is not a text";
  }
  // The app is filled while checks are still running, so after a returned problem it may be half
  // filled and must be thrown away.
  app.AppTitle = item["AppTitle"].get<std::string>();
  app.Id = item["Id"].get<std::string>();
  if (app.AppTitle.empty() || app.AppTitle.size() > kMaxAppTitleLength)
    return "its AppTitle is empty or too long";
  if (HasControlCharacter(app.AppTitle)) return "its AppTitle holds control characters";
  if (!IsPackageId(app.Id)) return "its Id is not a package id";
  const auto icon = resolveIcon(item["IconUrl"].get<std::string>());
  if (!icon) return "its IconUrl is not a usable address";
  app.IconUrl = *icon;
  return std::nullopt;
}

CrossPromoDescriptor Parse(std::string_view text, const IconResolver& resolveIcon) {
  CrossPromoDescriptor descriptor;
  if (text.size() > kMaxDescriptorBytes || NestsDeeperThan(text, kMaxDescriptorDepth)) {
    engine::LogError("CrossPromo: descriptor refused: it is too large or nested too deeply");
    return descriptor;
  }
  // The last argument turns exceptions off; broken text comes back as a discarded value, tested
  // next.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::LogError("CrossPromo: descriptor refused: it is not a JSON object");
    return descriptor;
  }
  // A missing list is not logged and simply yields no apps.
  const auto list = json.find(std::string(KEY_APPLIST) + std::string(KEY_ANDROID));
  if (list == json.end() || !list->is_array()) return descriptor;
  size_t index = 0;
  for (const auto& item : *list) {
    // The cap counts kept apps, so dropped items do not use up places.
    if (descriptor.Items.size() == kMaxDescriptorApps) {
      engine::Log("CrossPromo: apps after the first " + std::to_string(kMaxDescriptorApps) +
                  " of the descriptor were dropped");
      break;
    }
    AppItem app;
    if (const auto problem = ReadItem(item, resolveIcon, app))
      engine::Log("CrossPromo: app " + std::to_string(index) +
                  " of the descriptor was dropped: " + *problem);
    else
      descriptor.Items.push_back(std::move(app));
    // Dropped items advance the index too, so the number in the log is the item's position in the
    // list, counted from 0.
    ++index;
  }
  descriptor.AppsCount = static_cast<int>(descriptor.Items.size());
  return descriptor;
}

}  // namespace

CrossPromoDescriptor ParseDescriptor(std::string_view text, std::string_view baseUrl) {
  // The resolver is used only during this call, so it can hold a view of the base address instead
  // of a copy.
  return Parse(text, [baseUrl](std::string_view icon) { return ResolveIconUrl(icon, baseUrl); });
}

CrossPromoDescriptor ParseShippedDescriptor(std::string_view text,
                                            const std::filesystem::path& folder) {
  return Parse(text, [&folder](std::string_view icon) { return ResolveShippedIcon(icon, folder); });
}

}  // namespace furlong::services
