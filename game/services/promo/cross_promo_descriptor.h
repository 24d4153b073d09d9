#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace furlong::services {

// One promoted app of a descriptor.
struct AppItem {
  std::string AppTitle;
  std::string IconUrl;
  std::string Id;

  friend bool operator==(const AppItem&, const AppItem&) = default;
};

struct CrossPromoDescriptor {
  int AppsCount = 0;
  // The format names a version; nothing reads it, so it stays 0.
  int Version = 0;
  std::vector<AppItem> Items;
};

inline constexpr std::string_view KEY_APPLIST = "AppsList";
inline constexpr std::string_view KEY_ANDROID = "-Android";

// A descriptor comes from the network, so its size, nesting and list are bounded.
inline constexpr std::size_t kMaxDescriptorBytes = std::size_t{256} << 10;
inline constexpr int kMaxDescriptorDepth = 16;
inline constexpr std::size_t kMaxDescriptorApps = 64;
inline constexpr std::size_t kMaxAppTitleLength = 120;
inline constexpr std::size_t kMaxIconUrlLength = 2048;

// Reads the apps of "AppsList-Android" in document order and ignores every other key. An
// IconUrl without a scheme is a path relative to baseUrl's folder. An item that is not an
// object of three texts, whose Id is not package-id text or whose picture address is unusable,
// is dropped with a log line; a document that is oversized, too deep or not a JSON object gives
// an empty descriptor and an error line. AppsCount is the number of apps kept.
CrossPromoDescriptor ParseDescriptor(std::string_view text, std::string_view baseUrl);
// The same for the descriptor shipped in folder: each IconUrl must be a relative path there and
// becomes that file's path; a web address drops its item, so the shipped apps need no network.
CrossPromoDescriptor ParseShippedDescriptor(std::string_view text,
                                            const std::filesystem::path& folder);

}  // namespace furlong::services
