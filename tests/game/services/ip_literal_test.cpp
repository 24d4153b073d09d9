/*
 * Checks that IpLiteralIn takes an address out of a reply only when the reply holds nothing else
 * but surrounding white space.
 */
#include "game/services/analytics/ip_literal.h"

#include <gtest/gtest.h>

#include <string>

namespace furlong::services {
namespace {

TEST(IpLiteralTest, OnlyABareIpAddressIsAccepted) {
  const struct {
    // A std::string can hold the zero byte of the last case: 11 characters, the zero and 5 more
    // make its length of 17.
    std::string reply;
    const char* address;  // null when refused
  } cases[] = {
      {"203.0.113.7", "203.0.113.7"},
      {"203.0.113.7\n", "203.0.113.7"},
      {" \t2001:db8::1\r\n", "2001:db8::1"},
      {"::ffff:203.0.113.7", "::ffff:203.0.113.7"},
      {"", nullptr},
      {"\n", nullptr},
      {"203.0.113", nullptr},
      {"203.0.113.256", nullptr},
      {"example.com", nullptr},
      {"203.0.113.7/../../admin", nullptr},
      {"203.0.113.7 203.0.113.8", nullptr},
      {"fe80::1%eth0", nullptr},
      {"<html>203.0.113.7</html>", nullptr},
      {std::string("203.0.113.7\0/evil", 17), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    const auto address = IpLiteralIn(c.reply);
    if (c.address) {
      // An empty result compares unequal here, so a wrongly refused address fails too.
      EXPECT_EQ(address, c.address);
    } else {
      EXPECT_FALSE(address) << *address;
    }
  }
}

}  // namespace
}  // namespace furlong::services
