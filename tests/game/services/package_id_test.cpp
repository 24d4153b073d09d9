/*
 * Checks IsPackageId against a table of ids it must accept or refuse.
 */
#include "game/services/promo/package_id.h"

#include <gtest/gtest.h>

#include <string>

namespace furlong::services {
namespace {

TEST(PackageId, AcceptsOnlyDotSeparatedPartsOfPlainCharacters) {
  // The id with an embedded NUL is built with an explicit length of 7, because a plain literal
  // would end at "com.a", which is valid. The last two rows fix the longest accepted id at 255
  // characters.
  const struct {
    std::string id;
    bool accepted;
  } cases[] = {
      {"com.furlong.game", true},
      {"com.Maker_2.Derby9", true},
      {"single", true},
      {"", false},
      {".com.a", false},
      {"com.a.", false},
      {"com..a", false},
      {"../etc/passwd", false},
      {"com.a/b", false},
      {"com\\a", false},
      {"com.a b", false},
      {"com.a&x=1", false},
      {"com.a%2F", false},
      {"com.a\n", false},
      {std::string("com.a\0b", 7), false},
      {"caf\xC3\xA9.app", false},
      {std::string(255, 'a'), true},
      {std::string(256, 'a'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPackageId(c.id), c.accepted) << '"' << c.id << '"';
}

}  // namespace
}  // namespace furlong::services
