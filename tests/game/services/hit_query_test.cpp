/*
 * Compares the whole query text built by HitQuery, then tries the escaping of UrlEscape by itself.
 */
#include "game/services/analytics/hit_query.h"

#include <gtest/gtest.h>

namespace furlong::services {
namespace {

TEST(HitQueryTest, KeysComeInTheEndpointsOrderWithTheTextsEscaped) {
  // The values are given in the order tid, aid, an, av, sr, cid, which differs from their order in
  // the query.
  const HitValues values{"UA-00000001-1", "com.furlong.game", "Furlong Derby", "12",
                         "1280x720",      "0a1b2c3d"};
  EXPECT_EQ(HitQuery(values, "All Ads Failed"),
            "v=1&ul=en-us&t=appview&sr=1280x720&an=Furlong%20Derby&a=448166238"
            "&tid=UA-00000001-1&aid=com.furlong.game&cid=0a1b2c3d&_u=.sB&av=12&_v=ma1b3"
            "&cd=All%20Ads%20Failed&qt=2500&z=185");
}

TEST(HitQueryTest, NoValueCanAddAKeyOfItsOwn) {
  // An escaped "&" or "=" stays inside its value: "UA-1&tid=UA-2" becomes the single tid
  // UA-1%26tid%3DUA-2.
  const HitValues values{"UA-1&tid=UA-2", "a#b", "A&B", "1?x", "1x1", "id=2"};
  EXPECT_EQ(HitQuery(values, "x&cd=y"),
            "v=1&ul=en-us&t=appview&sr=1x1&an=A%26B&a=448166238&tid=UA-1%26tid%3DUA-2"
            "&aid=a%23b&cid=id%3D2&_u=.sB&av=1%3Fx&_v=ma1b3&cd=x%26cd%3Dy&qt=2500&z=185");
}

// Escaping works byte by byte, so the two UTF-8 bytes of one accented letter become %C3%A9.
TEST(HitQueryTest, UrlEscapeKeepsOnlyUnreservedCharacters) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"", ""},
      {"Azaz09-._~", "Azaz09-._~"},
      {"a b", "a%20b"},
      {"&=?#+%/", "%26%3D%3F%23%2B%25%2F"},
      {"Ren\xC3\xA9", "Ren%C3%A9"},
      {"\x01\x7F", "%01%7F"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEscape(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace furlong::services
