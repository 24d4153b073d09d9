/*
 * Checks StorePageUrl against a table: a bare http or https host, with or without a port, and a
 * valid package id give the details URL, and the other rows give no URL.
 */
#include "game/services/promo/store_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace furlong::services {
namespace {

TEST(StorePage, IsTheHostThePathAndAPackageId) {
  // Bad input is refused, not escaped or trimmed: "com.a&id=com.b" would otherwise add a second id
  // parameter, and even a lone slash after the host gives nullopt.
  const struct {
    const char* host;
    const char* id;
    std::optional<std::string> url;
  } cases[] = {
      {"https://play.google.com", "com.furlong.game",
       "https://play.google.com/store/apps/details?id=com.furlong.game"},
      {"http://127.0.0.1:8080", "com.a", "http://127.0.0.1:8080/store/apps/details?id=com.a"},
      {"https://play.google.com", "com.a&id=com.b", std::nullopt},
      {"https://play.google.com", "../x", std::nullopt},
      {"https://play.google.com", "", std::nullopt},
      {"https://play.google.com/", "com.a", std::nullopt},
      {"https://play.google.com/path", "com.a", std::nullopt},
      {"https://user@play.google.com", "com.a", std::nullopt},
      {"javascript:alert(1)", "com.a", std::nullopt},
      {"ftp://store.test", "com.a", std::nullopt},
      {"", "com.a", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(StorePageUrl(c.host, c.id), c.url) << c.host << " " << c.id;
}

}  // namespace
}  // namespace furlong::services
